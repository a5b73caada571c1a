#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "terminal/KeyDecoder.h"

namespace tg {

static void PrintTo(const KeyEvent& key, std::ostream* os) {
  *os << "{ch " << int(key.ch) << ", code " << int(key.code) << ", scan " << int(key.scan)
      << ", shift " << int(key.shift) << "}";
}

namespace {

KeyEvent Ch(std::uint8_t ch, std::uint8_t scan, std::uint8_t shift = 0) {
  return {ch, 0, scan, shift};
}
KeyEvent Ext(std::uint8_t code, std::uint8_t scan, std::uint8_t shift = 0) {
  return {0, code, scan, shift};
}

constexpr std::uint8_t S = 3, C = 4, A = 8;  // Shift, Ctrl, Alt in the shift byte
// A character with no code page 437 form.
const KeyEvent kNoForm = Ext(scan::kNoCodePageForm, scan::kNoCodePageForm);

struct Case {
  std::string bytes;
  std::vector<KeyEvent> keys;
  // The input ends where more could follow: pending() must hold and the keys
  // come only from Flush.
  bool flush = false;
  KeyDialect dialect = KeyDialect::kXterm;
};

std::string Printable(const std::string& bytes) {
  std::string s;
  for (unsigned char c : bytes) {
    if (c == 0x1B) {
      s += "\\e";
    } else if (c < 0x20 || c >= 0x7F) {
      static const char kHex[] = "0123456789abcdef";
      s += "\\x";
      s += kHex[c >> 4];
      s += kHex[c & 15];
    } else {
      s += static_cast<char>(c);
    }
  }
  return s;
}

// clang-format off
const std::vector<Case> kTyped = {
    {"a", {Ch('a', 30)}},
    {"A", {Ch('A', 30, S)}},
    {"qz", {Ch('q', 16), Ch('z', 44)}},
    {"1", {Ch('1', 2)}},
    {"0", {Ch('0', 11)}},
    {" ", {Ch(' ', 57)}},
    {"-=[];'`\\,./", {Ch('-', 12), Ch('=', 13), Ch('[', 26), Ch(']', 27), Ch(';', 39),
                      Ch('\'', 40), Ch('`', 41), Ch('\\', 43), Ch(',', 51), Ch('.', 52),
                      Ch('/', 53)}},
    {"!@#$%^&*()_+{}|:\"<>?~",
     {Ch('!', 2, S), Ch('@', 3, S), Ch('#', 4, S), Ch('$', 5, S), Ch('%', 6, S), Ch('^', 7, S),
      Ch('&', 8, S), Ch('*', 9, S), Ch('(', 10, S), Ch(')', 11, S), Ch('_', 12, S),
      Ch('+', 13, S), Ch('{', 26, S), Ch('}', 27, S), Ch('|', 43, S), Ch(':', 39, S),
      Ch('"', 40, S), Ch('<', 51, S), Ch('>', 52, S), Ch('?', 53, S), Ch('~', 41, S)}},
    // control bytes
    {"\x01\x03\x1a", {Ch(1, 30, C), Ch(3, 46, C), Ch(26, 44, C)}},
    {"\x08", {Ch(8, 14)}},
    {"\x7f", {Ch(8, 14)}},
    {"\t", {Ch(9, 15)}},
    {"\r", {Ch(13, 28)}},
    {"\n", {Ch(10, 36, C)}},
    {std::string(1, '\0'), {Ext(3, 3, C)}},
    {"\x1c\x1d\x1e\x1f", {Ch(28, 43, C), Ch(29, 27, C), Ch(30, 7, C), Ch(31, 12, C)}},
    {"\x1b", {Ch(27, 1)}, true},
};

const std::vector<Case> kAlt = {
    {"\x1b" "c", {Ext(46, 46, A)}},
    {"\x1bR", {Ext(19, 19, A | S)}},
    {"\x1bh\x1bv", {Ext(35, 35, A), Ext(47, 47, A)}},
    {"\x1b" "1\x1b" "0", {Ext(120, 2, A), Ext(129, 11, A)}},
    {"\x1b-\x1b=", {Ext(130, 12, A), Ext(131, 13, A)}},
    {"\x1b;\x1b/", {Ext(39, 39, A), Ext(53, 53, A)}},
    {"\x1b\r", {Ext(28, 28, A)}},
    {"\x1b\x7f", {Ext(14, 14, A)}},
    {"\x1b\x08", {Ext(14, 14, A)}},
    {"\x1b\t", {Ext(165, 15, A)}},
    {"\x1b\x03", {Ext(46, 46, A | C)}},
    {"\x1b\x1b", {Ext(1, 1, A)}, true},
    {"\x1b\x1b\x1b", {Ext(1, 1, A), Ch(27, 1)}, true},
    {"\x1b\x1b" "a", {Ext(1, 1, A), Ch('a', 30)}},
    {"\x1b\x1b[A", {Ext(152, 72, A)}},
    {"\x1b\x1b[1;5H", {Ext(151, 71, A | C)}},
    {"\x1b\x1bOP", {Ext(104, 59, A)}},
    {"\x1b\xc3\xa9", {Ch(130, 0)}},
    // an introducer on its own is the key it looks like
    {"\x1b[", {Ext(26, 26, A)}, true},
    {"\x1bO", {Ext(24, 24, A | S)}, true},
    {"\x1bP", {Ext(25, 25, A | S)}, true},
};

const std::vector<Case> kXterm = {
    {"\x1b[A\x1b[B\x1b[C\x1b[D", {Ext(72, 72), Ext(80, 80), Ext(77, 77), Ext(75, 75)}},
    {"\x1bOA\x1bOB\x1bOC\x1bOD", {Ext(72, 72), Ext(80, 80), Ext(77, 77), Ext(75, 75)}},
    {"\x1b[H\x1b[F\x1bOH\x1bOF", {Ext(71, 71), Ext(79, 79), Ext(71, 71), Ext(79, 79)}},
    {"\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~",
     {Ext(71, 71), Ext(82, 82), Ext(83, 83), Ext(79, 79), Ext(73, 73), Ext(81, 81)}},
    {"\x1bOP\x1bOQ\x1bOR\x1bOS", {Ext(59, 59), Ext(60, 60), Ext(61, 61), Ext(62, 62)}},
    {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {Ext(59, 59), Ext(60, 60), Ext(61, 61), Ext(62, 62)}},
    {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {Ext(63, 63), Ext(64, 64), Ext(65, 65), Ext(66, 66), Ext(67, 67), Ext(68, 68)}},
    {"\x1b[23~\x1b[24~", {Ext(133, 87), Ext(134, 88)}},
    {"\x1b[Z", {Ext(15, 15, S)}},
    // modifier parameters
    {"\x1b[1;2A", {Ext(72, 72, S)}},
    {"\x1b[1;5A\x1b[1;5B\x1b[1;5C\x1b[1;5D",
     {Ext(141, 72, C), Ext(145, 80, C), Ext(116, 77, C), Ext(115, 75, C)}},
    {"\x1b[1;5H\x1b[1;5F\x1b[5;5~\x1b[6;5~\x1b[2;5~\x1b[3;5~",
     {Ext(119, 71, C), Ext(117, 79, C), Ext(132, 73, C), Ext(118, 81, C), Ext(146, 82, C),
      Ext(147, 83, C)}},
    {"\x1b[1;3H\x1b[1;3A\x1b[5;3~\x1b[1;3D\x1b[1;3C\x1b[1;3F\x1b[1;3B\x1b[6;3~\x1b[2;3~\x1b[3;3~",
     {Ext(151, 71, A), Ext(152, 72, A), Ext(153, 73, A), Ext(155, 75, A), Ext(157, 77, A),
      Ext(159, 79, A), Ext(160, 80, A), Ext(161, 81, A), Ext(162, 82, A), Ext(163, 83, A)}},
    {"\x1b[1;6H", {Ext(119, 71, C | S)}},
    {"\x1b[1;4D", {Ext(155, 75, A | S)}},
    {"\x1b[1;7B", {Ext(160, 80, A | C)}},
    {"\x1b[1;8F", {Ext(159, 79, A | C | S)}},
    {"\x1b[1;13A", {Ext(141, 72, C)}},  // Meta is not a PC modifier
    {"\x1b[1;9A", {Ext(72, 72)}},
    {"\x1b[1;2P\x1b[1;5Q\x1b[1;3R\x1b[1;2S", {Ext(84, 59, S), Ext(95, 60, C), Ext(106, 61, A),
                                              Ext(87, 62, S)}},
    {"\x1b[15;2~\x1b[21;5~\x1b[20;3~", {Ext(88, 63, S), Ext(103, 68, C), Ext(112, 67, A)}},
    {"\x1b[23;2~\x1b[24;2~\x1b[23;5~\x1b[24;5~\x1b[23;3~\x1b[24;3~",
     {Ext(135, 87, S), Ext(136, 88, S), Ext(137, 87, C), Ext(138, 88, C), Ext(139, 87, A),
      Ext(140, 88, A)}},
    {"\x1bO5P\x1bO1;2A", {Ext(94, 59, C), Ext(72, 72, S)}},
};

// What the keypad sends in keypad transmit mode, in the terminals that were
// tried (xterm, st, rxvt-unicode, alacritty, kitty, VTE): digits and
// operators type, the Num Lock off keys are the PC's, the middle key does
// nothing.
const std::vector<Case> kKeypad = {
    {"\x1bOM\x1bO2M\x1bO5M", {Ch(13, 28), Ch(13, 28, S), Ch(10, 28, C)}},
    {"\x1bOk\x1bOm\x1bOj\x1bOo\x1bOl\x1bOX",
     {Ch('+', 78), Ch('-', 74), Ch('*', 55), Ch('/', 53), Ch(',', 83), Ch('=', 13)}},
    {"7+.", {Ch('7', 8), Ch('+', 13, S), Ch('.', 52)}},  // Num Lock on, or VTE's operators
    // Num Lock off: st and rxvt in SS3, xterm, alacritty and VTE as the cursor block
    {"\x1bOw\x1bOx\x1bOy\x1bOt\x1bOv\x1bOq\x1bOr\x1bOs\x1bOp\x1bOn",
     {Ext(71, 71), Ext(72, 72), Ext(73, 73), Ext(75, 75), Ext(77, 77), Ext(79, 79), Ext(80, 80),
      Ext(81, 81), Ext(82, 82), Ext(83, 83)}},
    {"\x1b\x1bOw\x1b\x1bOp\x1b\x1bOn", {Ext(151, 71, A), Ext(162, 82, A), Ext(163, 83, A)}},
    {"\x1bOH\x1bOF\x1b[2~\x1b[3~\x1b[1~\x1b[4~",
     {Ext(71, 71), Ext(79, 79), Ext(82, 82), Ext(83, 83), Ext(71, 71), Ext(79, 79)}},
    {"\x1b[1;5H\x1b[1;3H\x1b[2;3~\x1b[3;3~",
     {Ext(119, 71, C), Ext(151, 71, A), Ext(162, 82, A), Ext(163, 83, A)}},
    {"\x1bOu\x1bOE\x1b[E\x1b[G\x1b[57427u", {}},  // the middle key
    // kitty's own numbers
    {"\x1b[57399u\x1b[57408u\x1b[57414u\x1b[57413u\x1b[57415u",
     {Ch('0', 82), Ch('9', 73), Ch(13, 28), Ch('+', 78), Ch('=', 13)}},
    {"\x1b[57423u\x1b[57425u\x1b[57426u\x1b[57424u\x1b[57419u\x1b[57423;5u\x1b[57414;2u",
     {Ext(71, 71), Ext(82, 82), Ext(83, 83), Ext(79, 79), Ext(72, 72), Ext(119, 71, C),
      Ch(13, 28, S)}},
    // alacritty's keypad Enter is a line feed even in keypad mode
    {"\n\x1b\n", {Ch(13, 28), Ext(28, 28, A)}, false, KeyDialect::kAlacritty},
};

// Where terminals disagree, the dialect decides.
const std::vector<Case> kDialects = {
    {"\x1b[23~\x1b[24~\x1b[23^\x1b[24$",
     {Ext(84, 59, S), Ext(85, 60, S), Ext(94, 59, C | S), Ext(85, 60, S)}, false,
     KeyDialect::kRxvt},
    {"\x1b[25~\x1b[21~\x1b[11~", {Ext(86, 61, S), Ext(68, 68), Ext(59, 59)}, false,
     KeyDialect::kRxvt},
    {"\x1b[23~\x1b[24~", {Ext(133, 87), Ext(134, 88)}, false, KeyDialect::kAlacritty},
    {"\n", {Ch(10, 36, C)}, false, KeyDialect::kRxvt},
};

const std::vector<Case> kRxvtAndLinux = {
    {"\x1b[7~\x1b[8~", {Ext(71, 71), Ext(79, 79)}},
    {"\x1b[2$\x1b[7$\x1b[3$", {Ext(82, 82, S), Ext(71, 71, S), Ext(83, 83, S)}},
    {"\x1b[7^\x1b[8^\x1b[11^\x1b[24^", {Ext(119, 71, C), Ext(117, 79, C), Ext(94, 59, C),
                                        Ext(138, 88, C)}},
    {"\x1b[3@\x1b[5@", {Ext(147, 83, C | S), Ext(132, 73, C | S)}},
    {"\x1b[a\x1b[b\x1b[c\x1b[d", {Ext(72, 72, S), Ext(80, 80, S), Ext(77, 77, S),
                                  Ext(75, 75, S)}},
    {"\x1bOa\x1bOb\x1bOc\x1bOd", {Ext(141, 72, C), Ext(145, 80, C), Ext(116, 77, C),
                                  Ext(115, 75, C)}},
    {"\x1b[25~\x1b[34~\x1b[23$", {Ext(86, 61, S), Ext(93, 68, S), Ext(135, 87, S)}},
    {"\x1b[25^", {Ext(96, 61, C | S)}},
    {"\x1b[[A\x1b[[E", {Ext(59, 59), Ext(63, 63)}},
};

const std::vector<Case> kKittyAndModifyOtherKeys = {
    {"\x1b[13u\x1b[9u\x1b[127u", {Ch(13, 28), Ch(9, 15), Ch(8, 14)}},
    {"\x1b[27;3u\x1b[27;5u", {Ext(1, 1, A), Ch(27, 1, C)}},
    {"\x1b[13;5u\x1b[13;2u\x1b[13;3u", {Ch(10, 28, C), Ch(13, 28, S), Ext(28, 28, A)}},
    {"\x1b[9;2u\x1b[9;5u\x1b[9;3u", {Ext(15, 15, S), Ext(148, 15, C), Ext(165, 15, A)}},
    {"\x1b[127;5u\x1b[127;3u", {Ch(127, 14, C), Ext(14, 14, A)}},
    {"\x1b[99;5u\x1b[99;3u\x1b[99;7u", {Ch(3, 46, C), Ext(46, 46, A), Ext(46, 46, A | C)}},
    {"\x1b[119;6u", {Ch(23, 17, C | S)}},
    {"\x1b[99:67;4u", {Ext(46, 46, A | S)}},
    {"\x1b[97;2u\x1b[49;2u", {Ch('A', 30, S), Ch('!', 2, S)}},
    {"\x1b[99;133u\x1b[99;69u", {Ch(3, 46, C), Ch(3, 46, C)}},  // Num Lock, Caps Lock
    {"\x1b[50;5u\x1b[32;5u", {Ext(3, 3, C), Ch(' ', 57, C)}},
    {"\x1b[49;5u", {}},  // a PC keyboard has no Ctrl+1
    {"\x1b[99;5:2u", {Ch(3, 46, C)}},  // a repeat is a press
    {"\x1b[99;5:3u\x1b[1;5:3A\x1b[3;1:3~", {}},  // releases
    {"\x1b[1;5P\x1b[13~\x1b[13;2~", {Ext(94, 59, C), Ext(61, 61), Ext(86, 61, S)}},
    {"\x1b[57417u\x1b[57423;5u\x1b[57426u", {Ext(75, 75), Ext(119, 71, C), Ext(83, 83)}},
    {"\x1b[57399u\x1b[57408u\x1b[57414u\x1b[57413u",
     {Ch('0', 82), Ch('9', 73), Ch(13, 28), Ch('+', 78)}},
    {"\x1b[57441u\x1b[57358u", {}},  // a modifier or lock key alone
    {"\x1b[233u\x1b[1046u", {Ch(130, 0)}},
    // xterm's modifyOtherKeys
    {"\x1b[27;5;119~\x1b[27;6;87~\x1b[27;6;119~", {Ch(23, 17, C), Ch(23, 17, C | S),
                                                   Ch(23, 17, C | S)}},
    {"\x1b[27;2;13~\x1b[27;5;9~\x1b[27;3;97~", {Ch(13, 28, S), Ext(148, 15, C), Ext(30, 30, A)}},
};

// kitty's Esc (CSI 27 u) is a lone ESC: the Esc key once nothing follows, or
// Alt with the key that follows, as ESC + key is elsewhere.
const std::vector<Case> kKittyEsc = {
    {"\x1b[27u", {Ch(27, 1)}, true},
    {"\x1b[27;1u\x1b[27;129u", {Ext(1, 1, A)}},  // Num Lock is no modifier
    {"\x1b[27u" "r\x1b[27u" "0\x1b[27u" "1", {Ext(19, 19, A), Ext(129, 11, A), Ext(120, 2, A)}},
    {"\x1b[27u\x1b[H\x1b[27u\x1b[1;129H", {Ext(151, 71, A), Ext(151, 71, A)}},
    {"\x1b[27u\x1b[2~\x1b[27u\x1b[57426u", {Ext(162, 82, A), Ext(163, 83, A)}},
    {"\x1b[27u\x1b[104;129u", {Ext(35, 35, A)}},
    {"\x1b[27u\x1b[27u", {Ext(1, 1, A)}},
    {"\x1b[27u\x1b[27u\x1b[27u", {Ext(1, 1, A), Ch(27, 1)}, true},
    {"\x1b[27u\x1b", {Ext(1, 1, A)}, true},
    {"a\x1b[27u\x1b[13u", {Ch('a', 30), Ext(28, 28, A)}},
    {"\x1b[27;5u" "r", {Ch(27, 1, C), Ch('r', 19)}},  // Ctrl+Esc is a key of its own
    {"\x1b[27:1u" "r", {Ext(19, 19, A)}},
};

// A paste is one key, whatever it holds (its text: paste_test.cpp).
const KeyEvent kPasted = Ext(scan::kPaste, scan::kPaste);
const std::vector<Case> kPastes = {
    {"\x1b[200~hi\xc3\xa9\r\x1b[201~", {kPasted}},
    {"a\x1b[200~\x1b[21~y\r\x1b[201~b\x1b[200~\x1b[201~", {Ch('a', 30), kPasted, Ch('b', 48), kPasted}},
    {"\x1b[200~\x1b\x1b[201~\x1b[A", {kPasted, Ext(72, 72)}},  // a lone ESC at its end
    {"\x1b[200~no end, and no time-out either", {}},
};

const std::vector<Case> kSwallowed = {
    {"\x1b[I\x1b[O", {}},
    {"\x1b[201~", {}},  // the end of a paste that never began
    {"x\x1b[M !!y", {Ch('x', 45), Ch('y', 21)}},
    {"\x1b[M\x1b[A", {Ext(72, 72)}},
    {"\x1b[<0;10;5M\x1b[<0;10;5m\x1b[32;10;5M", {}},
    {"\x1b[12;40R\x1b[1;1R\x1b[?12;40R", {}},
    {"\x1b[2;2R\x1b[2;3R", {}},  // late answers to the start-up question about UTF-8
    {"\x1b[?64;1;2c\x1b[>1;95;0c\x1b[?2004;2$y", {}},
    {"\x1b[99z\x1b[99~\x1b[1;5X\x1b[2 q\x1b[1?A", {}},
    {"\x1b]11;rgb:0000/0000/0000\x07" "a", {Ch('a', 30)}},
    {"\x1b]0;title\x1b\\b", {Ch('b', 48)}},
    {"\x1bP1$r0m\x1b\\\x1b_Gi=1;OK\x1b\\c", {Ch('c', 46)}},
    {"\x1b]0;cut short\x1b[A", {Ext(72, 72)}},
    // broken and truncated sequences
    {"\x1b[1;5", {}, true},
    {"a\x1b[1;5Hb", {Ch('a', 30), Ext(119, 71, C), Ch('b', 48)}},
    {"\x1b[1;5\x1b[A", {Ext(72, 72)}},
    {"\x1b[1;5\x01", {Ch(1, 30, C)}},
    {"\x1b[1;5\xc3\xa9", {Ch(130, 0)}},
    {"\x1b[" + std::string(100, '1') + "Ax", {Ch('x', 45)}},
    {"\x1b[" + std::string(100, '1'), {}, true},
    // Swallowed whole, though its first 64 bytes would read as Ctrl+Up.
    {"\x1b[" + std::string(61, '0') + "1;5" + std::string(40, '0') + "A", {}},
    {"\x1b]0;never ends", {}, true},
    {"\x1b[M!", {}, true},
    {"\x1b[[", {}, true},
};

const std::vector<Case> kUtf8 = {
    {"\xc3\xa9", {Ch(130, 0)}},
    {"\xe2\x96\x91", {Ch(176, 0)}},
    {"\xd0\x96", {kNoForm}},       // Ж has no code page 437 glyph
    {"\xf0\x9f\x98\x80", {kNoForm}}, // nor has an emoji
    {"\xc3(", {Ch('(', 10, S)}},   // broken off by an ASCII byte
    {"a\xe9" "b", {Ch('a', 30), Ch('b', 48)}},  // Latin-1, not UTF-8
    {"\xa9\xff\xc0\xaf", {}},      // stray continuation, impossible and overlong bytes
    {"\xc2\xa0", {Ch(255, 0)}},     // a no-break space in its shortest form
    // Another code point of a code's shape types the code, marked.
    {"\xce\xb2", {Ch(225, scan::kLookalike)}},      // β for ß
    {"\xc3\x9f", {Ch(225, 0)}},                     // ß itself
    {"\xce\xbc", {Ch(230, scan::kLookalike)}},      // μ for µ
    {"\xe2\x84\xa6", {Ch(234, scan::kLookalike)}}, // the ohm sign for Ω
    {"\x1b[946u", {Ch(225, scan::kLookalike)}},     // β as a kitty key report
    {"\xe0\x81\x81", {}},          // 'A' in three bytes: overlong
    {"\xe0\x83\xa9", {}},          // é in three bytes
    {"\xf0\x80\x81\x81", {}},      // 'A' in four bytes
    {"\xf0\x80\x96\x91", {}},      // ░ in four bytes
    {"\xe0\x81\x81" "b", {Ch('b', 48)}},  // an overlong form takes nothing after it with it
    {"\xed\xa0\x80", {}},          // a surrogate
    {"\xed\xbf\xbf", {}},          // the last surrogate
    {"\xf4\x90\x80\x80", {}},      // past the last code point
    {"\xe2\x96", {}, true},
};
// clang-format on

std::vector<Case> AllCases() {
  std::vector<Case> all;
  for (const auto* group : {&kTyped, &kAlt, &kXterm, &kKeypad, &kDialects, &kRxvtAndLinux,
                            &kKittyAndModifyOtherKeys, &kKittyEsc, &kPastes, &kSwallowed, &kUtf8}) {
    all.insert(all.end(), group->begin(), group->end());
  }
  return all;
}

// Feeds `chunks` in turn, then checks pending() against the case and flushes.
std::vector<KeyEvent> Decode(const std::vector<std::string>& chunks, const Case& c) {
  KeyDecoder decoder(c.dialect);
  std::vector<KeyEvent> keys;
  for (const auto& chunk : chunks) decoder.Feed(chunk, keys);
  EXPECT_EQ(decoder.pending(), c.flush);
  if (!c.flush) {
    EXPECT_EQ(keys, c.keys) << "before Flush";
  }
  decoder.Flush(keys);
  EXPECT_FALSE(decoder.pending());
  return keys;
}

TEST(KeyDecoderTest, DecodesEachSequenceInOneChunk) {
  for (const Case& c : AllCases()) {
    SCOPED_TRACE(Printable(c.bytes));
    EXPECT_EQ(Decode({c.bytes}, c), c.keys);
  }
}

TEST(KeyDecoderTest, DecodingDoesNotDependOnChunking) {
  for (const Case& c : AllCases()) {
    SCOPED_TRACE(Printable(c.bytes));
    std::vector<std::string> bytes;
    for (char b : c.bytes) bytes.emplace_back(1, b);
    EXPECT_EQ(Decode(bytes, c), c.keys) << "byte by byte";
    for (std::size_t split = 1; split < c.bytes.size(); ++split) {
      EXPECT_EQ(Decode({c.bytes.substr(0, split), c.bytes.substr(split)}, c), c.keys)
          << "split at " << split;
    }
  }
}

TEST(KeyDecoderTest, PendingHoldsUntilTheKeyIsComplete) {
  KeyDecoder decoder;
  std::vector<KeyEvent> keys;
  const std::string sequence = "\x1b[1;5H";
  for (char b : sequence.substr(0, sequence.size() - 1)) {
    decoder.Feed(std::string(1, b), keys);
    EXPECT_TRUE(decoder.pending());
  }
  decoder.Feed("H", keys);
  EXPECT_FALSE(decoder.pending());
  EXPECT_EQ(keys, std::vector<KeyEvent>{Ext(119, 71, C)});

  // Flush with nothing pending adds nothing.
  decoder.Flush(keys);
  EXPECT_EQ(keys.size(), 1u);
}

}  // namespace
}  // namespace tg

// Feeds the key strings that the installed terminfo entries declare to the
// decoder (the keys of keypad transmit mode, which the session turns on):
// every key a terminal describes must come out as its PC key.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "terminal/KeyDecoder.h"

namespace tg {

static void PrintTo(const KeyEvent& key, std::ostream* os) {
  *os << "{ch " << int(key.ch) << ", code " << int(key.code) << ", scan " << int(key.scan)
      << ", shift " << int(key.shift) << "}";
}

namespace {

constexpr std::uint8_t S = 3, C = 4, A = 8;

// The capabilities of `infocmp -1 -x <name>`, or nothing if the entry is missing.
std::optional<std::map<std::string, std::string>> Capabilities(const std::string& name) {
  const std::string command = "infocmp -1 -x " + name + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  if (pclose(pipe) != 0) return std::nullopt;

  std::map<std::string, std::string> caps;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line[0] != '\t') continue;  // comments and the names line
    line = line.substr(1);
    if (!line.empty() && line.back() == ',') line.pop_back();
    const std::size_t eq = line.find('=');
    if (eq != std::string::npos) caps[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return caps;
}

// The bytes a terminfo string value stands for.
std::string Unescape(const std::string& value) {
  static const std::map<char, char> kEscapes = {
      {'E', '\x1b'}, {'e', '\x1b'}, {'n', '\n'}, {'l', '\n'}, {'r', '\r'},
      {'t', '\t'},   {'b', '\b'},   {'f', '\f'}, {'s', ' '},  {'^', '^'},
      {'\\', '\\'},  {',', ','},    {':', ':'}};
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '^' && i + 1 < value.size()) {
      const char next = value[++i];
      out += next == '?' ? '\x7f' : static_cast<char>(next & 0x1F);
    } else if (c == '\\' && i + 1 < value.size()) {
      const char next = value[++i];
      if (next >= '0' && next <= '7') {
        int code = 0;
        for (int digits = 0; digits < 3 && i < value.size() && value[i] >= '0' && value[i] <= '7';
             ++digits, ++i) {
          code = code * 8 + (value[i] - '0');
        }
        --i;
        out += static_cast<char>(code == 0 ? 0x80 : code);  // \0 is how terminfo writes NUL
      } else {
        out += kEscapes.at(next);
      }
    } else {
      out += c;
    }
  }
  return out;
}

KeyEvent Ext(std::uint8_t code, std::uint8_t scan, std::uint8_t shift) {
  return {0, code, scan, shift};
}

// The codes of the PC function keys: alone, with Shift, Ctrl and Alt.
struct FunctionKey {
  std::uint8_t scan, plain, shifted, ctrl, alt;
};
constexpr FunctionKey kFunctionKeys[12] = {
    {59, 59, 84, 94, 104},  {60, 60, 85, 95, 105},    {61, 61, 86, 96, 106},
    {62, 62, 87, 97, 107},  {63, 63, 88, 98, 108},    {64, 64, 89, 99, 109},
    {65, 65, 90, 100, 110}, {66, 66, 91, 101, 111},   {67, 67, 92, 102, 112},
    {68, 68, 93, 103, 113}, {87, 133, 135, 137, 139}, {88, 134, 136, 138, 140},
};

KeyEvent FKey(int n, std::uint8_t mods) {
  const FunctionKey& f = kFunctionKeys[n - 1];
  const std::uint8_t code = (mods & A)   ? f.alt
                            : (mods & C) ? f.ctrl
                            : (mods & S) ? f.shifted
                                         : f.plain;
  return Ext(code, f.scan, mods);
}

// The cursor block: terminfo's name of the plain key and the stem of its
// modified forms (kUP, kUP3 ... kUP7), with the PC codes.
struct CursorKey {
  const char* plain_cap;
  const char* stem;
  std::uint8_t scan, ctrl, alt;
};
constexpr CursorKey kCursorKeys[] = {
    {"kcuu1", "kUP", 72, 141, 152},  {"kcud1", "kDN", 80, 145, 160},
    {"kcub1", "kLFT", 75, 115, 155}, {"kcuf1", "kRIT", 77, 116, 157},
    {"khome", "kHOM", 71, 119, 151}, {"kend", "kEND", 79, 117, 159},
    {"kich1", "kIC", 82, 146, 162},  {"kdch1", "kDC", 83, 147, 163},
    {"kpp", "kPRV", 73, 132, 153},   {"knp", "kNXT", 81, 118, 161},
};

KeyEvent Cursor(const CursorKey& k, std::uint8_t mods) {
  return Ext((mods & A) ? k.alt : (mods & C) ? k.ctrl : k.scan, k.scan, mods);
}

// The modifiers of terminfo's suffixes 2..8, in the xterm numbering.
std::uint8_t ModsOfSuffix(int suffix) {
  const int bits = suffix - 1;
  return static_cast<std::uint8_t>(((bits & 1) ? S : 0) | ((bits & 2) ? A : 0) |
                                   ((bits & 4) ? C : 0));
}

// How a terminal numbers its function keys beyond F12.
enum class Beyond12 {
  kNone,   // only kf1..kf12 are checked
  kXterm,  // kf13.. are F1..F12 with Shift, Ctrl, Ctrl+Shift, Alt, Alt+Shift
  kRxvt,   // kf13..kf20 are Shift+F3..Shift+F10, kf11 and kf12 Shift+F1 and Shift+F2
};

struct Terminal {
  const char* name;
  Beyond12 beyond12;
  std::set<std::string> unchecked;  // capabilities this decoder reads otherwise
};

void PrintTo(const Terminal& t, std::ostream* os) {
  *os << t.name;
}

// The keypad in keypad transmit mode: the keys that are a digit or the point
// with Num Lock on are named by their place (ka1 upper left, kc3 lower
// right) and send these only with Num Lock off, so they are the PC's Home,
// PgUp, End, PgDn, Ins and Del; the middle key does nothing.
void AddKeypad(std::map<std::string, std::vector<KeyEvent>>& expected) {
  expected["kent"] = {{13, 0, 28, 0}};
  expected["ka1"] = {Cursor(kCursorKeys[4], 0)};
  expected["ka3"] = {Cursor(kCursorKeys[8], 0)};
  expected["kc1"] = {Cursor(kCursorKeys[5], 0)};
  expected["kc3"] = {Cursor(kCursorKeys[9], 0)};
  expected["kpZRO"] = {Cursor(kCursorKeys[6], 0)};
  expected["kpDOT"] = {Cursor(kCursorKeys[7], 0)};
  expected["kb2"] = {};
  expected["kbeg"] = {};
  expected["kBEG"] = {};
  expected["kpADD"] = {{'+', 0, 78, 0}};
  expected["kpSUB"] = {{'-', 0, 74, 0}};
  expected["kpMUL"] = {{'*', 0, 55, 0}};
  expected["kpDIV"] = {{'/', 0, 53, 0}};
  expected["kpCMA"] = {{',', 0, 83, 0}};
}

// The expected keys of every capability whose meaning is certain for `t`.
std::map<std::string, std::vector<KeyEvent>> Expected(const Terminal& t) {
  std::map<std::string, std::vector<KeyEvent>> expected;
  for (int n = 1; n <= 12; ++n) expected["kf" + std::to_string(n)] = {FKey(n, 0)};
  if (t.beyond12 == Beyond12::kXterm) {
    const std::uint8_t kGroups[] = {S, C, C | S, A, A | S};
    for (int n = 13; n <= 72; ++n) {
      expected["kf" + std::to_string(n)] = {FKey((n - 1) % 12 + 1, kGroups[(n - 13) / 12])};
    }
  } else if (t.beyond12 == Beyond12::kRxvt) {
    for (int n = 13; n <= 20; ++n) expected["kf" + std::to_string(n)] = {FKey(n - 10, S)};
    // F11 and F12 send what Shift+F1 and Shift+F2 send, and are read as those.
    expected["kf11"] = {FKey(1, S)};
    expected["kf12"] = {FKey(2, S)};
  }
  for (const CursorKey& k : kCursorKeys) {
    expected[k.plain_cap] = {Cursor(k, 0)};
    expected[k.stem] = {Cursor(k, S)};
    for (int suffix = 2; suffix <= 8; ++suffix) {
      expected[k.stem + std::to_string(suffix)] = {Cursor(k, ModsOfSuffix(suffix))};
    }
  }
  expected["kri"] = {Cursor(kCursorKeys[0], S)};
  expected["kind"] = {Cursor(kCursorKeys[1], S)};
  expected["kcbt"] = {Ext(15, 15, S)};
  expected["kbs"] = {{8, 0, 14, 0}};
  AddKeypad(expected);
  for (const auto& cap : t.unchecked) expected.erase(cap);
  return expected;
}

class TerminfoKeysTest : public testing::TestWithParam<Terminal> {};

TEST_P(TerminfoKeysTest, DeclaredKeysDecodeToPcKeys) {
  const Terminal& t = GetParam();
  const auto caps = Capabilities(t.name);
  if (!caps) GTEST_SKIP() << "no terminfo entry for " << t.name;

  int checked = 0;
  for (const auto& [cap, want] : Expected(t)) {
    const auto it = caps->find(cap);
    if (it == caps->end() || it->second.empty()) continue;  // kitty's empty ka1 and friends
    SCOPED_TRACE(cap + "=" + it->second);
    KeyDecoder decoder(KeyDialectFor(t.name));
    std::vector<KeyEvent> keys;
    decoder.Feed(Unescape(it->second), keys);
    EXPECT_FALSE(decoder.pending());
    EXPECT_EQ(keys, want);
    ++checked;
  }
  // kf1..kf12, the cursor block and Backspace at the very least.
  EXPECT_GE(checked, 12 + 10 + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, TerminfoKeysTest,
    testing::Values(
        Terminal{"xterm", Beyond12::kXterm, {}}, Terminal{"xterm-256color", Beyond12::kXterm, {}},
        Terminal{"tmux", Beyond12::kXterm, {}}, Terminal{"tmux-256color", Beyond12::kXterm, {}},
        Terminal{"screen", Beyond12::kNone, {}}, Terminal{"rxvt-unicode", Beyond12::kRxvt, {}},
        // The console's back-tab is ESC Tab, which reads as Alt+Tab.
        Terminal{"linux", Beyond12::kNone, {"kcbt"}}, Terminal{"xterm-kitty", Beyond12::kXterm, {}},
        Terminal{"st-256color", Beyond12::kXterm, {}}, Terminal{"alacritty", Beyond12::kXterm, {}},
        Terminal{"vte-256color", Beyond12::kXterm, {}}),
    [](const testing::TestParamInfo<Terminal>& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        if (c == '-') c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace tg

// A bracketed paste is text, never keys: what the terminal layer makes of
// the bytes between CSI 200 ~ and CSI 201 ~, and where the editor puts it.
// (The real program on a terminal emulator: forgiving_vterm_test.cpp.)

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"
#include "support/ScratchDir.h"
#include "support/Screens.h"
#include "terminal/KeyDecoder.h"

namespace tg {

// For gtest's failure messages: each piece is written in order, line breaks as <br>, tabs as
// <tab>, printable ASCII codes as themselves and any other code as <decimal>. For example, code
// 196 prints as "<196>", or as "~<196>" when it is not its own glyph.
static void PrintTo(const Paste& paste, std::ostream* os) {
  for (const Paste::Piece& piece : paste.pieces) {
    switch (piece.kind) {
      case Paste::Kind::kLineBreak:
        *os << "<br>";
        break;
      case Paste::Kind::kTab:
        *os << "<tab>";
        break;
      case Paste::Kind::kCharacter:
        // The mark comes before the code, so a near shape and an exact glyph of the same code
        // print differently in a failure.
        if (!piece.ownGlyph) *os << "~";  // drawn near, or a blank for none
        if (piece.code >= 32 && piece.code < 127) {
          *os << static_cast<char>(piece.code);
        } else {
          *os << "<" << int(piece.code) << ">";
        }
        break;
    }
  }
}

namespace test {
namespace {

// A paste written as text: '\n' a line break, '\t' a tab, any other byte
// the character of that code.
Paste Pieces(std::string_view text) {
  // Each byte makes exactly one piece, in order, so piece indexes equal byte offsets in `text`;
  // NotOwn's places rely on this.
  Paste paste;
  for (const char c : text) {
    if (c == '\n') {
      paste.pieces.push_back({Paste::Kind::kLineBreak, 0});
    } else if (c == '\t') {
      paste.pieces.push_back({Paste::Kind::kTab, 0});
    } else {
      // Going through std::uint8_t keeps bytes above 127 as codes 128 to 255 instead of negative
      // values, so "\xc4" gives code 196.
      paste.pieces.push_back({Paste::Kind::kCharacter, static_cast<std::uint8_t>(c)});
    }
  }
  return paste;
}

// `paste` with the characters at `places` marked as not their code's own
// glyph: a shape drawn near, or a blank for none.
Paste NotOwn(Paste paste, std::initializer_list<std::size_t> places) {
  // at() throws std::out_of_range for a place past the last piece, so a miscounted place fails the
  // test instead of writing past the vector.
  for (const std::size_t place : places) paste.pieces.at(place).ownGlyph = false;
  return paste;
}

// The key the decoder emits once a paste is complete; the paste's pieces are fetched separately
// with TakePaste.
const KeyEvent kPasteKey{0, scan::kPaste, scan::kPaste, 0};

// The keys and pastes the decoder makes of `chunks`, fed in turn.
struct Decoded {
  std::vector<KeyEvent> keys;
  std::vector<Paste> pastes;
};
// One decoder sees every chunk, so any partial sequence at the end of one chunk must be carried
// into the next.
Decoded Decode(const std::vector<std::string>& chunks) {
  KeyDecoder decoder;
  Decoded out;
  for (const std::string& chunk : chunks) decoder.Feed(chunk, out.keys);
  // TakePaste is called only after all chunks are fed, so this pairing is right when the chunks
  // hold a single paste, as every caller here passes.
  for (const KeyEvent& key : out.keys) {
    if (key == kPasteKey) out.pastes.push_back(decoder.TakePaste());
  }
  return out;
}

// One paste case: the raw bytes the terminal sends between the start and end markers, and the
// pieces they must decode to.
struct TextCase {
  const char* what;
  std::string bytes;  // between the markers
  Paste paste;
};

// clang-format off
const std::vector<TextCase> kTextCases = {
    {"letters and signs", "Hello, \"world\"!", Pieces("Hello, \"world\"!")},
    {"line ends", "a\r\nb\rc\nd\n\r\r\ne", Pieces("a\nb\nc\nd\n\n\ne")},
    {"a tab", "a\tb", Pieces("a\tb")},
    {"other controls", "a\x01\x08\x1a\x7f\xc2\x85\xc2\x9b" "b", Pieces("ab")},
    {"F10, y and Enter", "x\x1b[21~y\r", Pieces("xy\n")},
    {"SS3 and Alt keys", "\x1bOPz\x1b" "a" "y\x1b\x1b[A", Pieces("zy")},
    {"strings", "\x1b]52;c;QUJD\x07q\x1b]0;t\x1b\\r\x1bPq#0\x1b\\s\x1b_G\x1b\\t", Pieces("qrst")},
    {"a sequence cut short by a control", "\x1b[2\r3", Pieces("\n3")},
    {"near misses of the end", "\x1b[1;201~\x1b[201;2~\x1b[2010~\x1b[?201~k", Pieces("k")},
    {"code page 437 forms", "\xe2\x94\x80\xe2\x95\x91\xc3\xa9\xe2\x96\x91",
     Pieces("\xc4\xba\x82\xb0")},
    {"the glyphs of codes 9 and 10 are characters", "\xe2\x97\x8b\xe2\x97\x99",
     Paste{{{Paste::Kind::kCharacter, 9}, {Paste::Kind::kCharacter, 10}}}},
    {"no form near is a blank", "a\xe6\x97\xa5" "b\xe2\x98\x83" "c", NotOwn(Pieces("a b c"), {1, 3})},
    {"the nearest shapes: heavy, rounded, curly, a dash", "\xe2\x94\x81\xe2\x95\xad\xe2\x80\x99\xe2\x80\x93",
     NotOwn(Pieces("\xcd\xda'-"), {0, 1, 2, 3})},
    {"broken UTF-8 is dropped", "\xe2\x94x\xff\xc0\xafy\x80z", Pieces("xyz")},
};
// clang-format on

TEST(PasteText, IsTheSameHoweverTheBytesAreSplit) {
  // Every case is decoded whole, one byte at a time, and cut in two at every point. Each way must
  // give exactly one paste key and the same pieces, so no result may depend on where a read ended.
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = "\x1b[200~" + c.bytes + "\x1b[201~";
    std::vector<std::string> chunks;
    // One-byte chunks force every escape sequence and every multi-byte UTF-8 form to be split.
    for (const char b : bytes) chunks.emplace_back(1, b);
    for (const Decoded& d : {Decode({bytes}), Decode(chunks)}) {
      // ASSERT stops the case before d.pastes[0] is read, which would index an empty vector if no
      // paste key came out.
      ASSERT_EQ(d.keys, std::vector<KeyEvent>{kPasteKey});
      EXPECT_EQ(d.pastes[0], c.paste);
    }
    // Splits run from 1 to size - 1, so both halves are non-empty. For "a\tb" the 15 bytes give 14
    // splits, several of them inside each marker.
    for (std::size_t split = 1; split < bytes.size(); ++split) {
      const Decoded d = Decode({bytes.substr(0, split), bytes.substr(split)});
      ASSERT_EQ(d.keys, std::vector<KeyEvent>{kPasteKey}) << "split at " << split;
      EXPECT_EQ(d.pastes[0], c.paste) << "split at " << split;
    }
  }
}

TEST(PasteText, APasteThatNeverEndsStopsAtTheBoundOfTheInput) {
  KeyDecoder decoder;
  std::vector<KeyEvent> keys;
  decoder.Feed("\x1b[200~", keys);
  // One character under the bound, with no end marker: nothing is emitted yet.
  decoder.Feed(std::string(PasteReader::kMaxPieces - 1, 'x'), keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_FALSE(decoder.pending()) << "a paste under way waits for its end";
  // The first x reaches the bound, so the paste key comes out without an end marker. The y and the
  // F10 sequence after it are not in the paste.
  decoder.Feed("xy\x1b[21~", keys);
  EXPECT_EQ(keys, std::vector<KeyEvent>{kPasteKey});
  // pastedPieces counts the pieces held for TakePaste and drops to 0 once they are taken.
  EXPECT_EQ(decoder.pastedPieces(), PasteReader::kMaxPieces);
  EXPECT_EQ(decoder.TakePaste(), Pieces(std::string(PasteReader::kMaxPieces, 'x')));
  EXPECT_EQ(decoder.pastedPieces(), 0u);
  // The rest is dropped, up to the end of the paste ...
  EXPECT_TRUE(decoder.pending());
  // The 100000 z's are discarded. After the end marker, q decodes as an ordinary key.
  decoder.Feed(std::string(100000, 'z') + "\x1b[201~q", keys);
  EXPECT_EQ(keys, (std::vector<KeyEvent>{kPasteKey, KeyEvent{'q', 0, 16, 0}}));
  // ... or up to a pause, when the end never comes.
  keys.clear();
  // Each CR is one line break, so ten more than the bound again emits the key early.
  decoder.Feed("\x1b[200~" + std::string(PasteReader::kMaxPieces + 10, '\r'), keys);
  EXPECT_EQ(keys, std::vector<KeyEvent>{kPasteKey});
  // Flush stands for a pause in the input. It ends the discarding even though no end marker came,
  // so the following q is a plain key.
  decoder.Flush(keys);
  EXPECT_FALSE(decoder.pending());
  decoder.Feed("q", keys);
  EXPECT_EQ(keys, (std::vector<KeyEvent>{kPasteKey, KeyEvent{'q', 0, 16, 0}}));
}

std::string Blanks(std::size_t n) {
  return std::string(n, ' ');
}

TEST(Paste, IsPlacedAsABlockThatKeepsItsShape) {
  Harness h;
  MoveTo(h, 3, 10);
  // "\r\n" and the lone "\n" are each one line break. Every line starts back at column 10, the
  // paste's starting column, so the box keeps its shape.
  h.Paste("+--+\r\n|\"b|\n+--+");
  // substr(8, 7) is columns 9 to 15; the blanks on either side show that nothing around the block
  // changed.
  EXPECT_EQ(h.DocRow(3).substr(8, 7), " +--+  ");
  EXPECT_EQ(h.DocRow(4).substr(8, 7), " |\"b|  ") << "the double quote is placed";
  EXPECT_EQ(h.DocRow(5).substr(8, 7), " +--+  ");
  // The cursor stays just past the last '+', which sits at column 13.
  EXPECT_EQ(h.Cursor(), std::make_pair(5, 14));
  EXPECT_TRUE(h.DisplayMirrorsDocument());
}

TEST(Paste, MovesAsTypingDoesAtTheEdgesAndWithTabs) {
  Harness h;
  MoveTo(h, 24, 77);
  h.Paste("abcd\tef\r\ng");  // the tab from row 1, the line break to row 2 at column 77
  // "abcd" fills columns 77 to 80. The next step wraps from row 24 to row 1, column 1, and the tab
  // then lands on column 9.
  EXPECT_EQ(h.DocRow(24).substr(76), "abcd");
  EXPECT_EQ(h.DocRow(1).substr(0, 11), "        ef ");
  // The line break returns to the paste's starting column, 77, one row down from row 1.
  EXPECT_EQ(h.DocRow(2).substr(76), "g   ");
  EXPECT_EQ(h.Cursor(), std::make_pair(2, 78));
}

TEST(Paste, HoldingKeysIsTextAndEndsNothing) {
  Harness h;
  h.Paste("\x1b[21~y\r\x1b[21~y\r\x1bOR\x1b[A");  // F10, y, Enter twice; F3; Up
  // F10 inside the paste opened no exit question, so nothing asked or exited.
  EXPECT_FALSE(h.exitStatus());
  EXPECT_EQ(h.DocRow(1).substr(0, 2), "y ");
  EXPECT_EQ(h.DocRow(2).substr(0, 2), "y ");
  // The bottom row still shows the main labels, so F3 opened no menu.
  EXPECT_EQ(h.ScreenRow(25), kMainModeLabels);
  // Two line breaks from (1, 1) leave the cursor at (3, 1); the Up sequence did not move it.
  EXPECT_EQ(h.Cursor(), std::make_pair(3, 1));
}

TEST(Paste, IsOneUndoStep) {
  Harness h;
  h.Type("typed");
  h.Paste("one\r\ntwo\r\nthree");
  // One Alt-z takes back all three pasted lines together, but not the typed word before them.
  h.Press({keys::Alt('z')});
  EXPECT_EQ(h.DocRow(1).substr(0, 6), "typed ");
  EXPECT_EQ(h.DocRow(2), Blanks(80));
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 6));
  h.Press({keys::Alt('y')});
  // The redo puts the lines back with their shape: row 3 starts at column 6, where the paste began
  // after "typed".
  EXPECT_EQ(h.DocRow(3).substr(5, 6), "three ");
  EXPECT_EQ(h.Cursor(), std::make_pair(3, 11));
}

TEST(Paste, WorksInGraphicsInput) {
  Harness h;
  // F8 switches to graphics input before pasting.
  h.Press({keys::F(8)});
  h.Paste("ab");
  EXPECT_EQ(h.DocRow(1).substr(0, 3), "ab ");
}

// Each case enters a mode, records rows 12 and 25, pastes, and checks that the screen is
// unchanged. After leaving, the document must be blank and the special box must have no corner
// set.
TEST(Paste, DoesNothingWhereTypingDoesNothing) {
  const struct {
    const char* what;
    Harness::Keys enter;
    Harness::Keys leave;
  } cases[] = {
      {"line-draw mode", {keys::F(6), keys::F(3)}, {keys::F(10)}},
      {"the special box menu", {keys::F(3)}, {keys::Char('x')}},
      {"the box editor", {keys::F(3), keys::Char('9')}, {keys::Enter}},
      {"a help page", {keys::F(1)}, {keys::Esc, keys::Esc}},
      {"the intersection's letter", {keys::F(5)}, {keys::Esc}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    h.Press(c.enter);
    // Row 25 holds the labels, and row 12 is a sample of the middle of the screen, where these
    // modes draw.
    const std::string screen = h.ScreenRow(12) + h.ScreenRow(25);
    h.Paste("1x\r\n9");
    EXPECT_EQ(h.ScreenRow(12) + h.ScreenRow(25), screen) << "the paste was taken as keys";
    h.Press(c.leave);
    // Checked after leaving, so a paste that was kept and applied on the way out would also fail.
    for (int row = 1; row <= 24; ++row) EXPECT_EQ(h.DocRow(row), Blanks(80)) << "row " << row;
    EXPECT_TRUE(h.editor().specialBox.ul.empty());
  }
}

TEST(Paste, TypesItsFirstLineIntoAnAnswerAndNeverPressesEnter) {
  ScratchDir dir;
  Harness h;
  h.Press({keys::F(10)});
  // Only the text of the first line is typed; the CR does not answer the question.
  h.Paste("n\r");
  EXPECT_FALSE(h.exitStatus());
  // Columns 31 to 57: the question and the pasted "n", with blanks after it.
  EXPECT_EQ(h.ScreenRow(22).substr(30, 27), "Have You Saved (Y/N):n     ");
  h.Press({keys::Backspace});
  h.Paste("y");
  h.Press({keys::Enter});
  EXPECT_EQ(h.exitStatus(), 0);

  Harness save;
  save.Type("x");
  save.Press({keys::F(2), keys::F(2)});
  // The first line keeps its tab as a typed character, and neither line break presses Enter.
  save.Paste("pic\tture.scr\r\nother.scr\r\n");
  EXPECT_EQ(save.ScreenRow(22).substr(30, 22), "Filename:pic\tture.scr ");  // as a typed tab
  // No file was written, because the pasted name was never submitted.
  EXPECT_FALSE(std::filesystem::exists("pic"));
  save.Press({keys::Esc});
  save.Paste("pic.scr");
  save.Press({keys::Enter});
  // The file written under the pasted name holds the typed "x" at its start.
  EXPECT_EQ(ReadWholeFile("pic.scr").substr(0, 2), "x ");
}

}  // namespace
}  // namespace test
}  // namespace tg

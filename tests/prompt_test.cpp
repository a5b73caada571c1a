/*
 * Checks how a typed answer line is parsed, either as a text item or as a whole number, and how
 * the editor handles the answer line of a prompt. The prompt tests open the exit question with F10
 * and check the echo, Backspace and Esc, wrapping onto the next row, the "Redo from start" refusal
 * with the text area scrolling, keys pressed while typing that take effect after Enter, and the
 * limit on the answer's length.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/AnswerParsing.h"
#include "support/Cases.h"
#include "support/Harness.h"
#include "support/Keys.h"
#include "support/ScratchDir.h"

namespace tg::test {
namespace {

using test::PrintTo;

// `item` is the expected parse; std::nullopt means the line is refused.
struct TextCase {
  const char* line;
  std::optional<std::string> item;
};

class TextItem : public testing::TestWithParam<TextCase> {};

TEST_P(TextItem, IsTakenSo) {
  EXPECT_EQ(ParseTextItem(GetParam().line), GetParam().item) << '"' << GetParam().line << '"';
}

// Leading blanks, tabs and line feeds are skipped, but only blanks are trimmed at the end. A comma
// ends the item: blanks after it are accepted, and any other text after it is refused. Quotes keep
// commas and blanks inside them, and an unclosed quote runs to the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Prompt, TextItem,
    testing::Values(TextCase{"", ""}, TextCase{"   ", ""}, TextCase{"y", "y"},
                    TextCase{" \t\ny", "y"},  // blanks, tabs, line feeds before it skipped
                    TextCase{"name.scr   ", "name.scr"}, TextCase{"a b", "a b"},
                    TextCase{"a\t", "a\t"},  // only blanks are removed after it
                    TextCase{"a,b", std::nullopt}, TextCase{"a, b", std::nullopt},
                    TextCase{"a,,", std::nullopt}, TextCase{"a,", "a"}, TextCase{"a,  ", "a"},
                    TextCase{"\"a,b\"", "a,b"}, TextCase{"  \" a \"  ", " a "},
                    TextCase{"\"ab", "ab"}, TextCase{"\"a\",b", std::nullopt},
                    TextCase{"\"a\" ,", "a"}, TextCase{"\"\"", ""}),
    TextName());

struct NumberCase {
  const char* line;
  std::optional<int> value;
};

class WholeNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(WholeNumber, IsTakenSo) {
  // The result is rebuilt as std::optional<int> so that both sides of EXPECT_EQ have the same
  // type.
  const auto value = ParseWholeNumber(GetParam().line);
  EXPECT_EQ(value ? std::optional<int>(*value) : std::nullopt, GetParam().value)
      << '"' << GetParam().line << '"';
}

// The accepted range is -32768 to 32767, and an empty or blank line is 0. Exact halves round to
// even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. So 32767.5 rounds to 32768 and is refused, while
// -32768.5 rounds to -32768 and is accepted. A trailing comma is accepted; an exponent or a second
// sign is refused.
INSTANTIATE_TEST_SUITE_P(
    Prompt, WholeNumber,
    testing::Values(NumberCase{"", 0}, NumberCase{"   ", 0}, NumberCase{"100", 100},
                    NumberCase{"  -5 ", -5}, NumberCase{"+7", 7}, NumberCase{"32767", 32767},
                    NumberCase{"-32768", -32768}, NumberCase{"32768", std::nullopt},
                    NumberCase{"-32769", std::nullopt},
                    NumberCase{"99999999999999999999", std::nullopt}, NumberCase{"007", 7},
                    NumberCase{"2.5", 2}, NumberCase{"3.5", 4}, NumberCase{"2.51", 3},
                    NumberCase{"2.49", 2}, NumberCase{"-2.5", -2}, NumberCase{".5", 0},
                    NumberCase{"1.", 1}, NumberCase{"32767.5", std::nullopt},
                    NumberCase{"-32768.5", -32768}, NumberCase{"10,", 10},
                    NumberCase{"1,2", std::nullopt}, NumberCase{"abc", std::nullopt},
                    NumberCase{"12a", std::nullopt}, NumberCase{"1 2", std::nullopt},
                    NumberCase{"-", std::nullopt}, NumberCase{".", std::nullopt},
                    NumberCase{"1e3", std::nullopt}, NumberCase{"--1", std::nullopt}),
    TextName());

// The exit question is the prompt at hand: row 22, answer from column 52.
constexpr int kAnswerCol = 52;

// `col` counts from 1, as on the screen; `length` characters are taken from there.
std::string At(const Harness& h, int row, int col, std::size_t length) {
  return h.ScreenRow(row).substr(col - 1, length);
}

TEST(PromptInput, EchoesTheAnswerAfterThePromptWithAnUnderlineCursor) {
  Harness h;
  h.Press({keys::F(10)});
  EXPECT_EQ(At(h, 22, 31, 21), "Have You Saved (Y/N):");
  h.Type("a\tc");  // a tab is part of an answer, shown as its glyph
  EXPECT_EQ(At(h, 22, kAnswerCol, 3), "a\tc");
  EXPECT_EQ(h.display().cursor().row, 22);
  // The cursor sits just past the third character, at column 55.
  EXPECT_EQ(h.display().cursor().col, kAnswerCol + 3);
  EXPECT_TRUE(h.display().cursor().visible);
  EXPECT_EQ(h.display().cursor().shape, CursorShape::kUnderline);
}

TEST(PromptInput, BackspaceAndEscTakeCharactersBack) {
  Harness h;
  h.Press({keys::F(10)});
  h.Type("abcd");
  h.Press({keys::Backspace, keys::Backspace});
  // Each Backspace blanks the cell it takes back, rather than only moving the cursor.
  EXPECT_EQ(At(h, 22, kAnswerCol, 4), "ab  ");
  EXPECT_EQ(h.display().cursor().col, kAnswerCol + 2);
  h.Press({keys::Esc});
  // Esc clears the whole answer and returns the cursor to its first column.
  EXPECT_EQ(At(h, 22, kAnswerCol, 4), "    ");
  EXPECT_EQ(h.display().cursor().col, kAnswerCol);
  h.Press({keys::Backspace});  // nothing left to take back
  EXPECT_EQ(h.display().cursor().col, kAnswerCol);
  // The extra Backspace does not reach into the question itself.
  EXPECT_EQ(At(h, 22, 31, 21), "Have You Saved (Y/N):");
  h.Type("y");
  h.Press({keys::Enter});
  EXPECT_EQ(h.exitStatus(), 0);
}

TEST(PromptInput, ALongAnswerWrapsToTheNextRowAndBackspaceFollowsIt) {
  Harness h;
  h.Press({keys::F(10)});
  const int fits = 80 - kAnswerCol + 1;  // 29 characters to the end of row 22
  // 31 characters: the 29 a's fill columns 52 to 80, and "bc" goes to columns 1 and 2 of row 23.
  h.Type(std::string(fits, 'a') + "bc");
  EXPECT_EQ(At(h, 22, kAnswerCol, fits), std::string(fits, 'a'));
  EXPECT_EQ(At(h, 23, 1, 2), "bc");
  // The third Backspace crosses back from row 23 and blanks the last 'a', at row 22, column 80.
  h.Press({keys::Backspace, keys::Backspace, keys::Backspace});
  EXPECT_EQ(At(h, 23, 1, 2), "  ");
  EXPECT_EQ(At(h, 22, 80, 1), " ");
  EXPECT_EQ(h.display().cursor().row, 22);
  EXPECT_EQ(h.display().cursor().col, 80);
}

TEST(PromptInput, ACommaWithMoreTextIsRefusedAndAskedAgainScrollingTheTextArea) {
  Harness h;
  h.Press({keys::F(10)});
  h.Type("a,b");
  h.Press({keys::Enter});
  // The refused answer is followed by "Redo from start" on row 23 and the question again on row
  // 24, from column 1.
  EXPECT_EQ(At(h, 23, 1, 15), "Redo from start");
  EXPECT_EQ(At(h, 24, 1, 21), "Have You Saved (Y/N):");
  EXPECT_EQ(h.display().cursor().row, 24);
  // The cursor is just past the 21-character question.
  EXPECT_EQ(h.display().cursor().col, 22);
  h.Type("c,d");
  h.Press({keys::Enter});  // past row 24: the text area scrolls, row 25 stays
  // The second refusal needs two more rows, so the area scrolls up by two: the old rows 23 and 24
  // are now rows 21 and 22.
  EXPECT_EQ(At(h, 21, 1, 15), "Redo from start");
  EXPECT_EQ(At(h, 22, 1, 24), "Have You Saved (Y/N):c,d");
  EXPECT_EQ(At(h, 23, 1, 15), "Redo from start");
  EXPECT_EQ(At(h, 24, 1, 21), "Have You Saved (Y/N):");
  // Row 25 is not part of the scrolled area and keeps its labels.
  EXPECT_NE(h.ScreenRow(25).find("Exit"), std::string::npos);
  EXPECT_FALSE(h.exitStatus());
  h.Type(" y");  // leading blanks are skipped
  h.Press({keys::Enter});
  EXPECT_EQ(h.exitStatus(), 0);
}

TEST(PromptInput, TrappedKeysPressedWhileTypingRunAfterEnter) {
  ScratchDir dir;
  Harness h;
  h.Press({keys::F(10)});
  h.Type("n");
  h.Press({keys::Right, keys::Right, keys::F(7)});
  // The keys are held while the answer is typed, so the document cursor has not moved yet.
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 1));
  EXPECT_EQ(At(h, 22, 31, 22), "Have You Saved (Y/N):n");
  h.Press({keys::Enter});  // the right moves ran (twice pressed, once remembered)
  // Two Right presses move the cursor only one column: one press was remembered.
  EXPECT_EQ(h.Cursor(), std::make_pair(1, 2));
  EXPECT_EQ(At(h, 22, 31, 9), "Filename:");
}

TEST(PromptInput, AnAnswerIsAtMost255Characters) {
  Harness h;
  h.Press({keys::F(10)});
  h.Type(std::string(300, 'x'));
  // Only 255 characters are taken; each of the remaining 45 rings the bell once.
  EXPECT_EQ(h.display().bells(), 45u);
  // Esc clears the full answer, so the single "Y" typed next is the whole answer.
  h.Press({keys::Esc});
  h.Type("Y");
  h.Press({keys::Enter});
  EXPECT_EQ(h.exitStatus(), 0);
}

}  // namespace
}  // namespace tg::test

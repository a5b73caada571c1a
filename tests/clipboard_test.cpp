// Alt+W puts the screen on the terminal's clipboard (OSC 52). The sequence
// itself reaches a real terminal in tests/e2e/tmux_session.sh, read back
// with tmux show-buffer.

#include <gtest/gtest.h>

#include <string>

#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"
#include "terminal/ClipboardSequence.h"

namespace tg::test {
namespace {

TEST(Clipboard, Base64KeepsEveryByteAndPadsTheEnd) {
  const struct {
    std::string bytes;
    std::string base64;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {std::string("\xe2\x94\x8c\xff\x00\x3e", 6), "4pSM/wA+"},
  };
  for (const auto& c : cases) EXPECT_EQ(Base64(c.bytes), c.base64) << c.bytes;
  EXPECT_EQ(ClipboardSequence("hi"), "\x1b]52;c;aGk=\x07");
}

TEST(Clipboard, AltWCopiesTheScreenAsTrimmedTextAndChangesNothing) {
  Harness h;
  h.Press({keys::Alt('w')});
  h.Type("Hi");
  h.Press({keys::Down});
  h.Type("there ");
  h.Press({keys::F(8), keys::F(1), keys::F(10), keys::Esc});
  MoveTo(h, 24, 1);
  const std::string screen = h.ScreenRow(24) + h.ScreenRow(25);
  h.Press({keys::Alt('w')});
  ASSERT_EQ(h.console().clipboard.size(), 2u);
  EXPECT_EQ(h.console().clipboard[0], "") << "a blank screen";
  EXPECT_EQ(h.console().clipboard[1], "Hi\n  there \xe2\x94\x8c\xe2\x94\xac");
  EXPECT_EQ(h.ScreenRow(24) + h.ScreenRow(25), screen);
  EXPECT_EQ(h.Cursor(), std::make_pair(24, 1));
  EXPECT_TRUE(h.DisplayMirrorsDocument());
  h.Press({keys::Alt('z')});  // the copy is no step: this takes back the graphics characters
  EXPECT_EQ(h.DocRow(2).substr(0, 11), "  there    ");
}

}  // namespace
}  // namespace tg::test

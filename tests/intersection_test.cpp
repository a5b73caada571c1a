#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/Keys.h"
#include "support/Moves.h"

namespace tg::test {
namespace {

struct JunctionCase {
  char key;
  int code;
};

class Junctions : public testing::TestWithParam<JunctionCase> {};

TEST_P(Junctions, LetterWritesItsJunctionAndCursorStays) {
  Harness h;
  MoveTo(h, 6, 6);
  h.Press({keys::F(5), keys::Char(GetParam().key)});
  EXPECT_EQ(static_cast<unsigned char>(h.DocRow(6)[5]), GetParam().code);
  EXPECT_EQ(h.Cursor(), std::make_pair(6, 6));
  EXPECT_TRUE(h.DisplayMirrorsDocument());
}

INSTANTIATE_TEST_SUITE_P(Intersections, Junctions,
                         testing::Values(JunctionCase{'w', 194}, JunctionCase{'W', 203},
                                         JunctionCase{'a', 195}, JunctionCase{'A', 204},
                                         JunctionCase{'s', 180}, JunctionCase{'S', 185},
                                         JunctionCase{'z', 193}, JunctionCase{'Z', 202},
                                         JunctionCase{'x', 197}, JunctionCase{'X', 206}),
                         [](const auto& info) {
                           return std::string(1, info.param.key) +
                                  (std::isupper(info.param.key) ? "Double" : "Single");
                         });

TEST(Intersections, AnyOtherKeyIsUsedUpWithoutEffect) {
  Harness h;
  MoveTo(h, 3, 3);
  h.Press({keys::F(5), keys::Char('q'), keys::F(5), keys::Enter, keys::F(5), keys::Home});
  EXPECT_EQ(h.DocRow(3), std::string(80, ' '));
  EXPECT_EQ(h.Cursor(), std::make_pair(3, 3));
  EXPECT_EQ(h.display().bells(), 0u) << "Home was used up, no corner marked";
  EXPECT_EQ(h.editor().boxMark.kind, BoxMark::Kind::kNone);
}

TEST(Intersections, TrappedKeysRunDuringTheWait) {
  Harness h;
  MoveTo(h, 3, 3);
  h.Press({keys::F(5), keys::Right});
  EXPECT_EQ(h.Cursor(), std::make_pair(3, 4));
  h.Press({keys::Char('a')});
  EXPECT_EQ(static_cast<unsigned char>(h.DocRow(3)[3]), 195);
  EXPECT_EQ(h.DocRow(3)[2], ' ');
}

TEST(Intersections, F9AbandonsTheWait) {
  Harness h;
  MoveTo(h, 3, 3);
  h.Press({keys::F(5), keys::F(9), keys::Char('x')});
  EXPECT_EQ(h.DocRow(1)[0], 'x') << "the letter is typed, not taken as a junction";
  EXPECT_EQ(h.DocRow(3), std::string(80, ' '));
  h.Press({keys::F(5), keys::Char('x')});  // F5 works again afterwards
  EXPECT_EQ(static_cast<unsigned char>(h.DocRow(1)[1]), 197);
}

}  // namespace
}  // namespace tg::test

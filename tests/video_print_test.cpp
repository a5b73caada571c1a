/*
 * Checks the screenkit helpers against a Display: colour attributes packed from foreground and
 * background, text written straight into cells, attributes repainted in a rectangle, and the check
 * for a loadable file. Text written this way never moves the cursor or rings the bell; it wraps
 * past column 80 and is clipped at the last cell.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "files/FileExists.h"
#include "screenkit/VideoPrint.h"

namespace tg {
namespace {

TEST(ColorAttr, CombinesColoursAndBlink) {
  // The numbers fit foreground plus background times 16, plus 128 when either is past its range,
  // with only its low bits kept: 31, 1 gives 15 + 16 + 128 = 159; 7, 9 gives 7 + 16 + 128 = 151.
  EXPECT_EQ(ColorAttr(14, 1), 30);
  EXPECT_EQ(ColorAttr(8, 0), 8);
  EXPECT_EQ(ColorAttr(31, 1), 159);
  EXPECT_EQ(ColorAttr(7, 9), 151);
}

TEST(VideoPrint, WritesGlyphsWithoutMovingTheCursorAndWrapsToNextRow) {
  Display display;
  display.MoveCursor(5, 5);
  VideoPrint(display, std::string(80, 'a'), 2, 1, 30);
  EXPECT_EQ(display.RowText(2), std::string(80, 'a'));
  EXPECT_EQ(display.at(3, 1).ch, ' ');

  // 81 cells from row 7 column 1 spill one into row 8 column 1, with the same attribute.
  VideoPrint(display, std::string(81, 'b'), 7, 1, 30);
  EXPECT_EQ(display.at(8, 1).ch, 'b');
  EXPECT_EQ(display.at(8, 1).attr, 30);
  EXPECT_EQ(display.at(8, 2).ch, ' ');

  // Bell, LF and CR are stored as glyphs: no bell rings and the cursor stays at 5, 5.
  VideoPrint(display, std::string("\x07\x0a\x0d", 3), 10, 78, 7);
  EXPECT_EQ(display.RowText(10).substr(77), std::string("\x07\x0a\x0d", 3));
  EXPECT_EQ(display.bells(), 0u);
  EXPECT_EQ(display.cursor().row, 5);
  EXPECT_EQ(display.cursor().col, 5);

  VideoPrint(display, "xyz", 25, 79, 7);  // clipped at the last cell
  EXPECT_EQ(display.at(25, 80).ch, 'y');
}

TEST(PaintAttr, RecoloursTheRectangleOnly) {
  Display display;
  display.at(3, 3).ch = 'k';
  // Rows 3 to 4, columns 3 to 5 take attribute 8; characters stay, and cells outside keep 7.
  PaintAttr(display, 3, 3, 4, 5, 8);
  EXPECT_EQ(display.at(3, 3).ch, 'k');
  EXPECT_EQ(display.at(3, 3).attr, 8);
  EXPECT_EQ(display.at(4, 5).attr, 8);
  EXPECT_EQ(display.at(4, 6).attr, 7);
  EXPECT_EQ(display.at(2, 3).attr, 7);
}

TEST(FileExists, OnlyReadableFilesCount) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("tg_exists_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "there.scr";
  std::ofstream(file) << "x";
  // -1 means a readable regular file; an empty name, a directory, a missing file, a name with a
  // NUL and a device give 0.
  EXPECT_EQ(FileExists(file.string()), -1);
  EXPECT_EQ(FileExists(""), 0);
  EXPECT_EQ(FileExists(dir.string()), 0);
  EXPECT_EQ(FileExists((dir / "missing").string()), 0);
  EXPECT_EQ(FileExists(file.string() + std::string(1, '\0') + "x"), 0);
  EXPECT_EQ(FileExists("/dev/null"), 0);  // a device is no file to load
  if (::geteuid() != 0) {                 // root reads anything
    // With no permissions the file can no longer be read.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    EXPECT_EQ(FileExists(file.string()), 0);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tg

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// What a line-drawing character looks like, found from the Unicode name of its
// glyph ("BOX DRAWINGS DOWN SINGLE AND RIGHT DOUBLE"), so that the tests of
// boxes, junctions and drawn lines never copy a table of codes from the program.
namespace tg::test {

// The sides of its cell that the lines of `code`'s glyph reach, as letters in
// the order u, d, l, r (up, down, left, right), upper case where the line is
// double: "dr" is ┌, "UD" is ║, "dR" is ╒. Empty for a glyph that is no line.
std::string ArmsOf(std::uint8_t code);

// The same from a glyph's Unicode name, without "BOX DRAWINGS ", for any
// character of the box-drawing block: heavy arms count as double ("HEAVY
// DOWN AND RIGHT" is "DR"), dashed and rounded lines as the lines they are,
// a diagonal reaches no side.
std::string ArmsOfName(std::string_view name);

// The arms a cell of the frame of the rectangle (top, left)-(bottom, right)
// needs to meet its neighbours on the frame: one toward each of them, double
// where `doubleAcross` (top and bottom) or `doubleDown` (the sides) says so.
std::string FrameArms(int row, int col, int top, int left, int bottom, int right, bool doubleAcross,
                      bool doubleDown);

// `arms` in the order u, d, l, r.
std::string SortedArms(std::string_view arms);

// Whether every cell of the frame of the rectangle holds the line character
// FrameArms asks for; `at` gives the code at a cell.
testing::AssertionResult IsFrame(const std::function<std::uint8_t(int row, int col)>& at, int top,
                                 int left, int bottom, int right, bool doubleAcross,
                                 bool doubleDown);

// Whether the line characters of the area (top, left)-(bottom, right) join:
// every arm of each meets an arm of its neighbour in the same weight, and
// every arm across (left, right) is double just where `doubleAcross` says,
// every arm down (up, down) where `doubleDown` says.
testing::AssertionResult IsJoined(const std::function<std::uint8_t(int row, int col)>& at, int top,
                                  int left, int bottom, int right, bool doubleAcross,
                                  bool doubleDown);

}  // namespace tg::test

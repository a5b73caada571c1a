#pragma once

#include <cstdint>

// The line-drawing characters of code page 437, named by their shape, and the
// frames made of them. "Across" is the horizontal line, "down" the vertical.
namespace tg::boxchar {

// Single lines.
inline constexpr std::uint8_t kSingleHorizontal = 196;   // ─
inline constexpr std::uint8_t kSingleVertical = 179;     // │
inline constexpr std::uint8_t kSingleTopLeft = 218;      // ┌
inline constexpr std::uint8_t kSingleTopRight = 191;     // ┐
inline constexpr std::uint8_t kSingleBottomLeft = 192;   // └
inline constexpr std::uint8_t kSingleBottomRight = 217;  // ┘
inline constexpr std::uint8_t kSingleTeeDown = 194;      // ┬ on a top side
inline constexpr std::uint8_t kSingleTeeRight = 195;     // ├ on a left side
inline constexpr std::uint8_t kSingleTeeLeft = 180;      // ┤ on a right side
inline constexpr std::uint8_t kSingleTeeUp = 193;        // ┴ on a bottom side
inline constexpr std::uint8_t kSingleCross = 197;        // ┼

// Double lines.
inline constexpr std::uint8_t kDoubleHorizontal = 205;   // ═
inline constexpr std::uint8_t kDoubleVertical = 186;     // ║
inline constexpr std::uint8_t kDoubleTopLeft = 201;      // ╔
inline constexpr std::uint8_t kDoubleTopRight = 187;     // ╗
inline constexpr std::uint8_t kDoubleBottomLeft = 200;   // ╚
inline constexpr std::uint8_t kDoubleBottomRight = 188;  // ╝
inline constexpr std::uint8_t kDoubleTeeDown = 203;      // ╦
inline constexpr std::uint8_t kDoubleTeeRight = 204;     // ╠
inline constexpr std::uint8_t kDoubleTeeLeft = 185;      // ╣
inline constexpr std::uint8_t kDoubleTeeUp = 202;        // ╩
inline constexpr std::uint8_t kDoubleCross = 206;        // ╬

// Corners of a double horizontal line meeting a single vertical one.
inline constexpr std::uint8_t kDoubleAcrossTopLeft = 213;      // ╒
inline constexpr std::uint8_t kDoubleAcrossTopRight = 184;     // ╕
inline constexpr std::uint8_t kDoubleAcrossBottomLeft = 212;   // ╘
inline constexpr std::uint8_t kDoubleAcrossBottomRight = 190;  // ╛

// Corners of a single horizontal line meeting a double vertical one.
inline constexpr std::uint8_t kDoubleDownTopLeft = 214;      // ╓
inline constexpr std::uint8_t kDoubleDownTopRight = 183;     // ╖
inline constexpr std::uint8_t kDoubleDownBottomLeft = 211;   // ╙
inline constexpr std::uint8_t kDoubleDownBottomRight = 189;  // ╜

}  // namespace tg::boxchar

namespace tg {

// The six characters of a rectangular frame.
struct FrameChars {
  std::uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

namespace boxchar {

inline constexpr FrameChars kSingleFrame = {kSingleTopLeft,    kSingleTopRight,
                                            kSingleBottomLeft, kSingleBottomRight,
                                            kSingleHorizontal, kSingleVertical};
inline constexpr FrameChars kDoubleFrame = {kDoubleTopLeft,    kDoubleTopRight,
                                            kDoubleBottomLeft, kDoubleBottomRight,
                                            kDoubleHorizontal, kDoubleVertical};
// Double top and bottom, single sides.
inline constexpr FrameChars kDoubleAcrossFrame = {kDoubleAcrossTopLeft,    kDoubleAcrossTopRight,
                                                  kDoubleAcrossBottomLeft, kDoubleAcrossBottomRight,
                                                  kDoubleHorizontal,       kSingleVertical};
// Single top and bottom, double sides.
inline constexpr FrameChars kDoubleDownFrame = {kDoubleDownTopLeft,    kDoubleDownTopRight,
                                                kDoubleDownBottomLeft, kDoubleDownBottomRight,
                                                kSingleHorizontal,     kDoubleVertical};

}  // namespace boxchar
}  // namespace tg

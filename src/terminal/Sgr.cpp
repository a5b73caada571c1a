#include "terminal/Sgr.h"

#include <array>
#include <string_view>

namespace tg {
namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, light grey)
// to ANSI order (black, red, green, yellow, blue, magenta, cyan, white).
constexpr std::array<std::int8_t, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

void AppendParam(int n, std::string& params) {
  if (!params.empty()) params.push_back(';');
  AppendNumber(n, params);
}

// 38;2;R;G;B or 48;2;R;G;B: the semicolon form, which more terminals read
// than the colon form of ISO 8613-6.
void AppendRgb(int selector, std::uint32_t rgb, std::string& params) {
  AppendParam(selector, params);
  AppendParam(2, params);
  for (const int shift : {16, 8, 0}) AppendParam(static_cast<int>((rgb >> shift) & 0xFF), params);
}

void AppendFg(int fg, bool vga, std::string& params) {
  if (vga) {
    AppendRgb(38, VgaRgb(fg), params);
  } else {
    AppendParam(fg < 8 ? 30 + fg : 90 + fg - 8, params);
  }
}
void AppendBg(int bg, bool vga, std::string& params) {
  if (vga) {
    AppendRgb(48, VgaRgb(bg), params);
  } else {
    AppendParam(40 + bg, params);
  }
}

// Parameters that set `to` starting from SGR 0.
std::string FromReset(const Pen& to) {
  std::string params = "0";
  if (to.fg >= 0) AppendFg(to.fg, to.vga, params);
  if (to.bg >= 0) AppendBg(to.bg, to.vga, params);
  if (to.blink) AppendParam(5, params);
  if (to.reverse) AppendParam(7, params);
  return params;
}

// Parameters that change only what differs, or nullopt when a colour has to
// go back to the terminal's default (only SGR 0 does that here).
std::optional<std::string> FromPen(const Pen& from, const Pen& to) {
  std::string params;
  if (from.vga != to.vga) return std::nullopt;
  if (from.fg != to.fg) {
    if (to.fg < 0) return std::nullopt;
    AppendFg(to.fg, to.vga, params);
  }
  if (from.bg != to.bg) {
    if (to.bg < 0) return std::nullopt;
    AppendBg(to.bg, to.vga, params);
  }
  if (from.blink != to.blink) AppendParam(to.blink ? 5 : 25, params);
  if (from.reverse != to.reverse) AppendParam(to.reverse ? 7 : 27, params);
  return params;
}

}  // namespace

DisplayMode DisplayModeFor(const char* colorterm) {
  const std::string_view value = colorterm == nullptr ? "" : colorterm;
  return value == "truecolor" || value == "24bit" ? DisplayMode::kTrueColor : DisplayMode::kColor;
}

std::uint32_t VgaRgb(int ansi) {
  // In ANSI order: black, red, green, brown, blue, magenta, cyan, light grey,
  // then the bright eight.
  static constexpr std::array<std::uint32_t, 16> kVga = {
      0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
      0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};
  return kVga[static_cast<std::size_t>(ansi) & 15];
}

Pen PenFor(std::uint8_t attribute, DisplayMode mode) {
  Pen pen;
  pen.blink = (attribute & 0x80) != 0;
  const int background = (attribute >> 4) & 7;
  if (mode == DisplayMode::kMono) {
    pen.reverse = background != 0;
  } else {
    pen.fg = static_cast<std::int8_t>(kAnsiOfPc[attribute & 7] + (attribute & 8));
    pen.bg = kAnsiOfPc[background];
    pen.vga = mode == DisplayMode::kTrueColor;
  }
  return pen;
}

void AppendSgr(const std::optional<Pen>& from, const Pen& to, std::string& out) {
  if (from == to) return;
  std::string params = FromReset(to);
  if (from) {
    std::optional<std::string> change = FromPen(*from, to);
    if (change && change->size() < params.size()) params = std::move(*change);
  }
  out += "\x1b[";
  out += params;
  out.push_back('m');
}

void AppendNumber(int n, std::string& out) {
  if (n >= 10) AppendNumber(n / 10, out);
  out.push_back(static_cast<char>('0' + n % 10));
}

}  // namespace tg

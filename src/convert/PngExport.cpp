/*
 * Maps font names to PngFont and draws a screen as a PNG through libansilove. Builds without
 * TG_PNG_SUPPORT instead report that no picture can be drawn. RenderPng packs the rows into
 * character and attribute byte pairs, opens a library context through Context, and points it at
 * those bytes. It then sets the columns, cell width and font, and has the library's binary
 * renderer produce the PNG. Ansilove() supplies the loaded library, or the reason it is missing.
 */
#include "convert/PngExport.h"

#include <array>
#include <cstdint>
#include <vector>

#ifdef TG_PNG_SUPPORT
#include <sys/mman.h>

#include "convert/AnsiloveLibrary.h"
#endif
#include "core/Document.h"

namespace tg {
namespace {

struct FontEntry {
  std::string_view name;
  PngFont font;
};

// PngFontNamed compares names exactly, so case matters, and an unknown name gives nullopt.
constexpr std::array<FontEntry, 3> kFonts = {{
    {"80x25", PngFont::kVga80x25},
    {"80x50", PngFont::kVga80x50},
    {"terminus", PngFont::kTerminus},
}};

}  // namespace

std::optional<PngFont> PngFontNamed(std::string_view name) {
  for (const FontEntry& entry : kFonts) {
    if (entry.name == name) return entry.font;
  }
  return std::nullopt;
}

#ifndef TG_PNG_SUPPORT

std::string PngUnavailable() {
  return "--export png: this build has no PNG support (built without libansilove-dev)";
}

PngImage RenderPng(const ScreenRowsText&, const PngOptions&) {
  return {{}, PngUnavailable()};
}

#else

namespace {

constexpr std::uint8_t kLightGreyOnBlack = 7;

// kVga80x25, and any value not listed, falls through to ANSILOVE_FONT_CP437.
std::uint8_t LibraryFont(PngFont font) {
  switch (font) {
    case PngFont::kVga80x50:
      return ANSILOVE_FONT_CP437_80x50;
    case PngFont::kTerminus:
      return ANSILOVE_FONT_TERMINUS;
    case PngFont::kVga80x25:
      break;
  }
  return ANSILOVE_FONT_CP437;
}

// A library context that gives back what it holds. The cells are ours, not
// a mapping of the library's, so it must not unmap them.
class Context {
 public:
  explicit Context(const AnsiloveLibrary& library) : library_(library) {
    ok_ = library_.init(&ctx_, &options_) == 0;
  }
  ~Context() {
    // Setting the buffer to MAP_FAILED and the lengths to zero before clean keeps the library away
    // from the `cells` vector, which owns those bytes.
    ctx_.buffer = static_cast<std::uint8_t*>(MAP_FAILED);
    ctx_.length = ctx_.maplen = 0;
    library_.clean(&ctx_);
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  bool ok() const { return ok_; }
  ansilove_ctx& ctx() { return ctx_; }
  ansilove_options& options() { return options_; }
  // Falls back to a fixed text when the library gives no message.
  std::string Error() {
    const char* text = library_.error(&ctx_);
    return text != nullptr ? text : "the picture could not be drawn";
  }

 private:
  const AnsiloveLibrary& library_;
  ansilove_ctx ctx_{};
  ansilove_options options_{};
  bool ok_ = false;
};

}  // namespace

std::string PngUnavailable() {
  return Ansilove().problem;
}

PngImage RenderPng(const ScreenRowsText& rows, const PngOptions& options) {
  const LoadedAnsilove& loaded = Ansilove();
  if (!loaded.library) return {{}, loaded.problem};
  // Binary screen data: each cell a character and its colour attribute.
  std::vector<std::uint8_t> cells;
  // Two bytes per cell, so 24 rows take 24 × 80 × 2 = 3840 bytes.
  cells.reserve(rows.size() * Document::kCols * 2);
  for (const std::string& row : rows) {
    for (std::size_t col = 0; col < Document::kCols; ++col) {
      // Short rows are padded with blanks and long ones cut at 80, so every row fills exactly 80
      // cells.
      cells.push_back(col < row.size() ? static_cast<std::uint8_t>(row[col]) : ' ');
      cells.push_back(kLightGreyOnBlack);
    }
  }

  PngImage image;
  Context context(*loaded.library);
  if (!context.ok()) {
    image.error = context.Error();
    return image;
  }
  context.ctx().buffer = cells.data();
  context.ctx().length = cells.size();
  context.options().columns = Document::kCols;
  context.options().bits = options.nineColumns ? 9 : 8;
  context.options().font = LibraryFont(options.font);
  // A zero status without an output buffer is also treated as failure.
  if (loaded.library->binary(&context.ctx(), &context.options()) != 0 ||
      context.ctx().png.buffer == nullptr) {
    image.error = context.Error();
    return image;
  }
  // The PNG is copied out here, before Context's destructor cleans the context at the end of the
  // function.
  image.bytes.assign(reinterpret_cast<const char*>(context.ctx().png.buffer),
                     static_cast<std::size_t>(context.ctx().png.length));
  return image;
}

#endif  // TG_PNG_SUPPORT

}  // namespace tg

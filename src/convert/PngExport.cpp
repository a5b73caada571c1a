#include "convert/PngExport.h"

#include <ansilove.h>
#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/Document.h"

namespace tg {
namespace {

constexpr std::uint8_t kLightGreyOnBlack = 7;

struct FontEntry {
  std::string_view name;
  PngFont font;
  std::uint8_t id;  // the library's
};

constexpr std::array<FontEntry, 3> kFonts = {{
    {"80x25", PngFont::kVga80x25, ANSILOVE_FONT_CP437},
    {"80x50", PngFont::kVga80x50, ANSILOVE_FONT_CP437_80x50},
    {"terminus", PngFont::kTerminus, ANSILOVE_FONT_TERMINUS},
}};

// A library context that gives back what it holds. The cells are ours, not
// a mapping of the library's, so it must not unmap them.
class Context {
 public:
  Context() { ok_ = ansilove_init(&ctx_, &options_) == 0; }
  ~Context() {
    ctx_.buffer = static_cast<std::uint8_t*>(MAP_FAILED);
    ctx_.length = ctx_.maplen = 0;
    ansilove_clean(&ctx_);
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  bool ok() const { return ok_; }
  ansilove_ctx& ctx() { return ctx_; }
  ansilove_options& options() { return options_; }
  std::string Error() {
    const char* text = ansilove_error(&ctx_);
    return text != nullptr ? text : "the picture could not be drawn";
  }

 private:
  ansilove_ctx ctx_{};
  ansilove_options options_{};
  bool ok_ = false;
};

}  // namespace

std::optional<PngFont> PngFontNamed(std::string_view name) {
  for (const FontEntry& entry : kFonts) {
    if (entry.name == name) return entry.font;
  }
  return std::nullopt;
}

PngImage RenderPng(const ScreenRowsText& rows, const PngOptions& options) {
  // Binary screen data: each cell a character and its colour attribute.
  std::vector<std::uint8_t> cells;
  cells.reserve(rows.size() * Document::kCols * 2);
  for (const std::string& row : rows) {
    for (std::size_t col = 0; col < Document::kCols; ++col) {
      cells.push_back(col < row.size() ? static_cast<std::uint8_t>(row[col]) : ' ');
      cells.push_back(kLightGreyOnBlack);
    }
  }

  PngImage image;
  Context context;
  if (!context.ok()) {
    image.error = context.Error();
    return image;
  }
  context.ctx().buffer = cells.data();
  context.ctx().length = cells.size();
  context.options().columns = Document::kCols;
  context.options().bits = options.nineColumns ? 9 : 8;
  for (const FontEntry& entry : kFonts) {
    if (entry.font == options.font) context.options().font = entry.id;
  }
  if (ansilove_binary(&context.ctx(), &context.options()) != 0 ||
      context.ctx().png.buffer == nullptr) {
    image.error = context.Error();
    return image;
  }
  image.bytes.assign(reinterpret_cast<const char*>(context.ctx().png.buffer),
                     static_cast<std::size_t>(context.ctx().png.length));
  return image;
}

}  // namespace tg

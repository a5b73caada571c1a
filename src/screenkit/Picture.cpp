/*
 * Builds a Picture from a PictureSource: UTF-8 rows of glyphs, each of which must be the own glyph
 * of exactly one code page 437 code, and an optional colour map whose letters the legend turns
 * into attributes. The constructor reads the glyphs first, then checks that the picture fits on
 * the display, then lays the colours over it, because the last two need the row and column counts.
 * Any fault throws PictureFault naming the picture, the row and usually the column. DrawPicture
 * then copies the cells onto the display at the picture's top and left.
 */
#include "screenkit/Picture.h"

#include <cstdio>
#include <string>
#include <utility>

#include "screenkit/Cp437.h"
#include "screenkit/Utf8.h"

namespace tg {
namespace {

// Code 255 is refused in a picture, because its glyph looks the same as a blank.
constexpr std::uint8_t kNoBreakSpace = 255;

// Builds the messages of the faults of one picture.
class Faults {
 public:
  // Only a view of the name is kept, so the source must outlive the Faults; each Faults object
  // lives only inside the Picture constructor.
  explicit Faults(std::string_view name) : name_(name) {}

  // A fault of one row (col 0) or one cell of the glyphs, or of the colours.
  [[noreturn]] void At(int row, int col, const std::string& what, bool colours = false) const {
    // At(3, 5, "x", true) gives the message: picture "name", row 3, column 5 of the colours: x.
    Fail("row " + std::to_string(row) + (col > 0 ? ", column " + std::to_string(col) : "") +
         (colours ? " of the colours" : "") + ": " + what);
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw PictureFault("picture \"" + std::string(name_) + "\", " + what);
  }

 private:
  std::string_view name_;
};

// How a message shows a character: as itself where it is visible, always by
// its number.
std::string Named(char32_t ch) {
  // "U+" plus at most eight hex digits and the terminator fits easily in 16 bytes.
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(ch));
  // Control codes, DEL to no-break space, and characters beyond the Basic Multilingual Plane are
  // shown only by number, since AppendCodePoint takes only characters of that plane; é shows as
  // 'é' (U+00E9).
  if (ch < 0x20 || (ch >= 0x7F && ch <= 0xA0) || ch > 0xFFFF) return number;
  std::string shown = "'";
  cp437::AppendCodePoint(ch, shown);
  return shown + "' (" + number + ")";
}

// The lines between the line break that opens `text` and the one that ends it.
std::vector<std::string_view> Lines(std::string_view text, std::string_view part,
                                    const Faults& faults) {
  // The raw string must open and close with a line break, so "\nab\ncd\n" gives the lines "ab" and
  // "cd".
  if (text.empty() || text.front() != '\n' || text.back() != '\n') {
    faults.Fail(std::string(part) +
                " must start with a line break after R\"( and end with one before )\"");
  }
  std::vector<std::string_view> lines;
  text.remove_prefix(1);
  while (!text.empty()) {
    // Because the text ends in a line break, find always succeeds and the final break closes the
    // last line without adding an empty one; "\n\n" gives one empty line.
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The characters of one row of glyphs.
std::vector<char32_t> Decode(std::string_view line, int row, const Faults& faults) {
  std::vector<char32_t> chars;
  for (std::size_t i = 0; i < line.size();) {
    const auto byte = static_cast<std::uint8_t>(line[i]);
    // The column counts decoded characters, not bytes, so a fault names the column a reader sees.
    const int col = static_cast<int>(chars.size()) + 1;
    if (byte < 0x80) {
      chars.push_back(byte);
      ++i;
      continue;
    }
    // The lead byte gives the first bits and the number of continuation bytes; a byte that cannot
    // lead a character is a fault.
    const auto lead = utf8::LeadOf(byte);
    if (!lead) faults.At(row, col, "not UTF-8");
    char32_t ch = lead->bits;
    for (int k = 1; k <= lead->continuation; ++k) {
      // A line that ends before all the continuation bytes have come is a fault too.
      if (i + k >= line.size() || !utf8::IsContinuation(static_cast<std::uint8_t>(line[i + k]))) {
        faults.At(row, col, "not UTF-8");
      }
      ch = utf8::Continue(ch, static_cast<std::uint8_t>(line[i + k]));
    }
    // The assembled value is checked against the least value allowed for a sequence of this
    // length.
    if (!utf8::IsCharacter(ch, lead->least)) faults.At(row, col, "not UTF-8");
    chars.push_back(ch);
    // Skips the lead byte and all of its continuation bytes.
    i += static_cast<std::size_t>(1 + lead->continuation);
  }
  return chars;
}

// A row of glyphs with the version in the place of its word $VER.
std::string WithVersion(std::string_view line, const Faults& faults) {
  constexpr std::string_view kMark = "$VER";
  constexpr std::string_view kVersion = TG_VERSION;
  std::string row(line);
  // A longer version would make this row wider than the others, so it fails the picture instead.
  if (kVersion.size() > kMark.size()) {
    faults.Fail("the version " + std::string(kVersion) + " is wider than " + std::string(kMark));
  }
  // The version is padded with blanks to the width of $VER, so the row keeps its width; a
  // 3-character version gets one trailing blank.
  std::string filled(kVersion);
  filled.resize(kMark.size(), ' ');
  // Each $VER in the row is replaced, and the search picks up again where the last replacement was
  // made.
  for (std::size_t at = row.find(kMark); at != std::string::npos; at = row.find(kMark, at)) {
    row.replace(at, kMark.size(), filled);
  }
  return row;
}

// The one code whose glyph `ch` is.
std::uint8_t CodeOf(char32_t ch, int row, int col, const Faults& faults) {
  // FromUnicode also accepts second code points; U+03B2 β gives 225, whose own glyph is U+00DF ß,
  // so the check below answers "'β' (U+03B2) stands for code 225: write 'ß' (U+00DF)".
  const auto code = cp437::FromUnicode(ch);
  if (!code) faults.At(row, col, Named(ch) + " is the glyph of no code page 437 code");
  if (*code == kNoBreakSpace) {
    faults.At(row, col, "the no-break space (code 255) cannot be told from a blank");
  }
  const char32_t own = cp437::ToUnicode(*code);
  if (own != ch) {
    faults.At(row, col,
              Named(ch) + " stands for code " + std::to_string(*code) + ": write " + Named(own));
  }
  return *code;
}

std::uint8_t AttributeOf(char letter, const PictureSource& source, int row, int col,
                         const Faults& faults) {
  // A blank in the colour map keeps the plain attribute; any other letter takes the first legend
  // entry with that letter.
  if (letter == ' ') return source.plain;
  for (const Ink& ink : source.legend) {
    if (ink.letter == letter) return ink.attribute;
  }
  // A letter missing from the legend ends the read here, since At never returns.
  faults.At(row, col, Named(static_cast<unsigned char>(letter)) + " is not in the legend",
            /*colours=*/true);
}

// The cells of a picture, row after row.
struct Grid {
  int rows = 0, cols = 0;
  std::vector<Cell> cells;
};

// Every glyph as its code, in the plain attribute.
Grid ReadGlyphs(const PictureSource& source, const Faults& faults) {
  const std::vector<std::string_view> lines = Lines(source.glyphs, "the glyphs", faults);
  // Glyphs that are only "\n" give no lines at all.
  if (lines.empty()) faults.Fail("has no rows");
  Grid grid;
  grid.rows = static_cast<int>(lines.size());
  for (int row = 1; row <= grid.rows; ++row) {
    const std::vector<char32_t> chars =
        Decode(WithVersion(lines[static_cast<std::size_t>(row - 1)], faults), row, faults);
    const int width = static_cast<int>(chars.size());
    // Row 1 sets the width that every later row must match exactly, counting trailing blanks; an
    // empty row is refused on its own.
    if (row == 1) grid.cols = width;
    if (width == 0) faults.At(row, 0, "empty");
    if (width != grid.cols) {
      faults.At(row, 0,
                std::to_string(width) + " glyphs wide, row 1 " + std::to_string(grid.cols) +
                    " (the blanks at the end of a row count)");
    }
    for (int col = 1; col <= width; ++col) {
      // Cells are pushed row after row, so cell (row, col) lands at (row - 1) * cols + (col - 1),
      // the same index that ReadColours writes.
      grid.cells.push_back(
          Cell{CodeOf(chars[static_cast<std::size_t>(col - 1)], row, col, faults), source.plain});
    }
  }
  return grid;
}

void CheckPlace(const PictureSource& source, const Grid& grid, const Faults& faults) {
  // With top 20, six rows end on row 25 and fit, while seven would end on row 26 and fail.
  const int bottom = source.top + grid.rows - 1;
  const int right = source.left + grid.cols - 1;
  if (source.top < 1 || source.left < 1 || bottom > Display::kRows || right > Display::kCols) {
    faults.Fail("rows " + std::to_string(source.top) + " to " + std::to_string(bottom) +
                ", columns " + std::to_string(source.left) + " to " + std::to_string(right) +
                " do not fit on the display");
  }
}

// The attributes the colour map gives cells other than the plain one.
void ReadColours(const PictureSource& source, Grid& grid, const Faults& faults) {
  // Without a colour map, every cell keeps the plain attribute.
  if (source.colours.empty()) return;
  const std::vector<std::string_view> lines = Lines(source.colours, "the colours", faults);
  if (static_cast<int>(lines.size()) != grid.rows) {
    faults.Fail("the colours have " + std::to_string(lines.size()) + " rows, the glyphs " +
                std::to_string(grid.rows));
  }
  for (int row = 1; row <= grid.rows; ++row) {
    const std::string_view line = lines[static_cast<std::size_t>(row - 1)];
    // A colour row may be shorter than the picture, and the cells after its end keep the plain
    // attribute; only a wider row is a fault.
    if (static_cast<int>(line.size()) > grid.cols) {
      faults.At(row, 0, "wider than the picture", /*colours=*/true);
    }
    for (int col = 1; col <= static_cast<int>(line.size()); ++col) {
      grid.cells[static_cast<std::size_t>((row - 1) * grid.cols + (col - 1))].attr =
          AttributeOf(line[static_cast<std::size_t>(col - 1)], source, row, col, faults);
    }
  }
}

}  // namespace

// The glyphs have to come first, because CheckPlace and ReadColours need the row and column
// counts; the cells move into the Picture only after every check has passed.
Picture::Picture(const PictureSource& source) : top_(source.top), left_(source.left) {
  const Faults faults(source.name);
  Grid grid = ReadGlyphs(source, faults);
  CheckPlace(source, grid, faults);
  ReadColours(source, grid, faults);
  rows_ = grid.rows;
  cols_ = grid.cols;
  cells_ = std::move(grid.cells);
}

// No clipping is needed here: the constructor has already checked that the whole picture fits on
// the display.
void DrawPicture(Display& display, const Picture& picture) {
  for (int row = 1; row <= picture.rows(); ++row) {
    for (int col = 1; col <= picture.cols(); ++col) {
      display.at(picture.top() + row - 1, picture.left() + col - 1) = picture.at(row, col);
    }
  }
}

}  // namespace tg

#include "convert/AnsExport.h"

#include <array>

#include "core/Document.h"
#include "screenkit/ControlCodes.h"

namespace tg {
namespace {

// The codes that viewers act on, and what is written in their place.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 6> kReplaced = {{
    {0, 32},    // nothing shown: a blank
    {9, 111},   // white circle: o
    {10, 8},    // inverse white circle: inverse bullet
    {13, 14},   // note: double note
    {26, 175},  // right arrow: right guillemet
    {27, 174},  // left arrow: left guillemet
}};

}  // namespace

std::uint8_t AnsCode(std::uint8_t code) {
  for (const auto& [from, to] : kReplaced) {
    if (code == from) return to;
  }
  return code;
}

AnsFile FormatAnsFile(const ScreenRowsText& rows, const SauceRecord& about) {
  AnsFile file;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::string line;
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const auto code = static_cast<std::uint8_t>(rows[r][c]);
      const std::uint8_t written = AnsCode(code);
      if (written != code && code != 0) {
        file.substituted.push_back(
            {static_cast<int>(r) + 1, static_cast<int>(c) + 1, code, written});
      }
      line.push_back(static_cast<char>(written));
    }
    const bool last = r + 1 == rows.size();
    if (!last) line.erase(line.find_last_not_of(' ') + 1);  // npos + 1 erases it all
    file.bytes += line;
    if (line.size() < Document::kCols) file.bytes += "\r\n";
  }
  SauceRecord sauce;
  sauce.title = about.title;
  sauce.author = about.author;
  sauce.group = about.group;
  sauce.date = about.date;
  sauce.fileSize = static_cast<std::uint32_t>(file.bytes.size());
  sauce.width = Document::kCols;
  sauce.height = Document::kRows;
  sauce.fontName = "IBM VGA";
  file.bytes.push_back(ascii::kEndOfFile);
  file.bytes += FormatSauceRecord(sauce);
  return file;
}

}  // namespace tg

#pragma once

#include <optional>
#include <string_view>

#include "convert/AnsArtReader.h"
#include "convert/Sauce.h"
#include "convert/Utf8Import.h"

namespace tg {

struct ImportedAnsFile {
  ImportedArt art;
  std::optional<SauceRecord> sauce;
  int width = 80;  // the columns the art was drawn in
};

// Reads a whole ANSI art file as AnsArtReader draws it, from `from` on. The
// art ends at its first byte 26, or where its SAUCE record (and the comment
// block before it) starts when it has no byte 26. It is as wide as the SAUCE
// record says of character data (TInfo1), or else 80 columns.
ImportedAnsFile ReadAnsFile(std::string_view file, TextPosition from = {1, 1});

// Most bytes of an ANSI art file read: far more than any piece of art, and
// a bound on the memory the whole file takes.
inline constexpr std::size_t kMaxAnsFileBytes = std::size_t{64} << 20;

}  // namespace tg

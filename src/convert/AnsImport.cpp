/*
 * Cuts a SAUCE record off an ANSI art file, keeps it, takes the art's width from it when it
 * describes character data, and draws the rest with AnsArtReader.
 */
#include "convert/AnsImport.h"

#include "core/Document.h"

namespace tg {
namespace {

constexpr std::uint8_t kCharacterData = 1;

}  // namespace

ImportedAnsFile ReadAnsFile(std::string_view file, TextPosition from) {
  ImportedAnsFile imported;
  std::string_view art = file;
  if (const std::optional<FoundSauce> found = FindSauceRecord(file)) {
    imported.sauce = found->record;
    art = file.substr(0, found->artEnd);
    // A width of 0 keeps 80.
    if (found->record.dataType == kCharacterData && found->record.width > 0) {
      imported.width = found->record.width;
    }
  }
  AnsArtReader reader({imported.width, from});
  reader.Feed(art);
  imported.art = reader.Finish();
  return imported;
}

}  // namespace tg

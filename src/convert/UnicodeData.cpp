/*
 * Loads ICU's common library at run time with dlopen and looks up the five functions used for
 * character names, properties and NFC composition. ICU is only needed once a conversion asks for
 * it. Open fills a shared Functions table. TheLibrary calls Open once, on first use, and keeps
 * either the UnicodeData or the error text, which Get and OpenError hand out. NameOf, Composed and
 * CellsOf call through the table, so they work only on an object that Open returned.
 */
#include "convert/UnicodeData.h"

#include <dlfcn.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>
#include <unicode/uvernum.h>

#include <memory>
#include <optional>
#include <vector>

namespace tg {
namespace {

// ICU's functions carry its major version ("u_charName_72"); the header's
// own renaming gives the names to look up, so they always match the
// version the program was built with.
#define TG_NAME_OF(symbol) TG_QUOTED(symbol)
// TG_NAME_OF goes through this second macro so that its argument is first expanded to ICU's
// versioned name and only then made into a string. Stringizing directly would give the unversioned
// name.
#define TG_QUOTED(symbol) #symbol

// The file name and package name use the ICU version of the headers, matching the symbol names
// looked up.
constexpr const char* kLibrary = "libicuuc.so." U_ICU_VERSION_SHORT;
constexpr const char* kPackage = "libicu" U_ICU_VERSION_SHORT;

std::u16string Utf16(std::u32string_view text) {
  std::u16string out;
  for (const char32_t ch : text) {
    UChar units[2];
    int32_t n = 0;
    // Writes one UTF-16 unit for code points below 0x10000 and a surrogate pair above. Nothing is
    // checked, so the input must hold valid code points.
    U16_APPEND_UNSAFE(units, n, static_cast<UChar32>(ch));
    out.append(units, units + n);
  }
  return out;
}

}  // namespace

// Held through a shared_ptr, so copies of a UnicodeData share one table.
struct UnicodeData::Functions {
  decltype(&u_charName) charName = nullptr;
  decltype(&u_getIntPropertyValue) intProperty = nullptr;
  decltype(&u_hasBinaryProperty) binaryProperty = nullptr;
  decltype(&unorm2_getNFCInstance) nfcInstance = nullptr;
  decltype(&unorm2_normalize) normalize = nullptr;
  const UNormalizer2* nfc = nullptr;
};

namespace {

template <typename Function>
bool Find(void* library, const char* soname, const char* name, Function& function,
          std::string& error) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  // Only the first missing symbol's message is kept.
  if (function == nullptr && error.empty()) {
    error =
        std::string(soname) + " has no " + name + " (install the Debian package " + kPackage + ")";
  }
  return function != nullptr;
}

}  // namespace

std::optional<UnicodeData> UnicodeData::Open(const char* soname, std::string& error) {
  // Never closed: the program ends soon after a conversion.
  void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    error = std::string("the Unicode data library ") + soname +
            " cannot be opened (install the Debian package " + kPackage + ")";
    return std::nullopt;
  }
  auto f = std::make_shared<Functions>();
  // The && chain stops at the first function not found, leaving the rest null. Open then returns
  // nullopt.
  const bool found =
      Find(library, soname, TG_NAME_OF(u_charName), f->charName, error) &&
      Find(library, soname, TG_NAME_OF(u_getIntPropertyValue), f->intProperty, error) &&
      Find(library, soname, TG_NAME_OF(u_hasBinaryProperty), f->binaryProperty, error) &&
      Find(library, soname, TG_NAME_OF(unorm2_getNFCInstance), f->nfcInstance, error) &&
      Find(library, soname, TG_NAME_OF(unorm2_normalize), f->normalize, error);
  if (!found) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  f->nfc = f->nfcInstance(&status);
  if (U_FAILURE(status) || f->nfc == nullptr) {
    error = std::string(soname) + " has no composition data";
    return std::nullopt;
  }
  UnicodeData data;
  data.f_ = std::move(f);
  return data;
}

namespace {

struct Opened {
  std::optional<UnicodeData> data;
  std::string error;
};

const Opened& TheLibrary() {
  // A function-local static is set up once, on the first call. A failed open is remembered too and
  // never retried.
  static const Opened opened = [] {
    Opened o;
    o.data = UnicodeData::Open(kLibrary, o.error);
    return o;
  }();
  return opened;
}

}  // namespace

const UnicodeData* UnicodeData::Get() {
  return TheLibrary().data ? &*TheLibrary().data : nullptr;
}

std::string UnicodeData::OpenError() {
  return TheLibrary().error;
}

std::string UnicodeData::NameOf(char32_t ch) const {
  char name[128];
  // The Unicode name is tried first, and the extended name is the fallback for code points without
  // one. A name that does not fit in 128 bytes moves on to the next choice, and in the end gives
  // an empty string.
  for (const UCharNameChoice choice : {U_UNICODE_CHAR_NAME, U_EXTENDED_CHAR_NAME}) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        f_->charName(static_cast<UChar32>(ch), choice, name, sizeof name, &status);
    if (U_SUCCESS(status) && length > 0 && length < static_cast<int32_t>(sizeof name)) {
      return std::string(name, static_cast<std::size_t>(length));
    }
  }
  return "";
}

std::u32string UnicodeData::Composed(std::u32string_view text) const {
  const std::u16string in = Utf16(text);
  // Composing never lengthens Unicode text by more than three times.
  std::vector<UChar> out(in.size() * 3 + 1);
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = f_->normalize(f_->nfc, reinterpret_cast<const UChar*>(in.data()),
                                       static_cast<int32_t>(in.size()), out.data(),
                                       static_cast<int32_t>(out.size()), &status);
  // On any ICU failure the text is returned uncomposed.
  if (U_FAILURE(status)) return std::u32string(text);
  std::u32string composed;
  for (int32_t i = 0; i < length;) {
    UChar32 ch;
    U16_NEXT(out.data(), i, length, ch);
    composed.push_back(static_cast<char32_t>(ch));
  }
  return composed;
}

// Order matters. Marks, joiners and Hangul vowel and trailing jamo join the cell before them,
// whatever their width. Default-ignorable code points take no cell. Wide, fullwidth and
// emoji-presentation characters take two cells, and everything else takes one.
UnicodeData::Cells UnicodeData::CellsOf(char32_t ch) const {
  const auto c = static_cast<UChar32>(ch);
  switch (f_->intProperty(c, UCHAR_GRAPHEME_CLUSTER_BREAK)) {
    case U_GCB_EXTEND:
    case U_GCB_ZWJ:
    case U_GCB_SPACING_MARK:
    case U_GCB_V:
    case U_GCB_T:
      return Cells::kJoins;
    default:
      break;
  }
  if (f_->binaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return Cells::kNone;
  switch (f_->intProperty(c, UCHAR_EAST_ASIAN_WIDTH)) {
    case U_EA_WIDE:
    case U_EA_FULLWIDTH:
      return Cells::kTwo;
    default:
      break;
  }
  return f_->binaryProperty(c, UCHAR_EMOJI_PRESENTATION) ? Cells::kTwo : Cells::kOne;
}

}  // namespace tg

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

// What the conversions need to know of Unicode characters beyond code page
// 437: names, composition and the cells a terminal gives them. The data is
// ICU's (its common library, libicuuc), opened on first use so that the
// editor, which never needs it, starts without it.
class UnicodeData {
 public:
  // The library, opened once; nothing when it cannot be, and then
  // `OpenError()` says why and which Debian package brings it.
  static const UnicodeData* Get();
  static std::string OpenError();
  // Opens the library `soname` (ICU's common library of some version) and
  // looks its functions up; nothing, and `error` says why, when it cannot.
  static std::optional<UnicodeData> Open(const char* soname, std::string& error);

  // "BOX DRAWINGS HEAVY HORIZONTAL"; "<control-0085>" and the like for a
  // character without a name.
  std::string NameOf(char32_t ch) const;

  // `text` composed to Normalization Form C: a letter and the accent that
  // follows it become one character where Unicode has it ("e" and U+0301
  // become "é").
  std::u32string Composed(std::u32string_view text) const;

  // How a terminal lays the character out:
  enum class Cells {
    kJoins,  // on the character before (a combining mark, a joiner, a
             // variation selector, the vowel or final of a Hangul syllable)
    kNone,   // no cell and nothing to show (a zero-width space, a soft
             // hyphen, a direction mark)
    kOne,
    kTwo,  // East Asian wide and fullwidth forms, emoji
  };
  Cells CellsOf(char32_t ch) const;

  // Whether `ch` is the zero-width joiner, after which the next character
  // joins too (the parts of one emoji).
  static bool IsJoiner(char32_t ch) { return ch == 0x200D; }

  // The library's functions, looked up once when it is opened.
  struct Functions;

 private:
  UnicodeData() = default;
  std::shared_ptr<const Functions> f_;
};

}  // namespace tg

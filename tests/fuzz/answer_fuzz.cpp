// The parsers of typed answers on arbitrary lines: a text item never keeps
// the blanks or the comma that end it, and a whole number read back from its
// own decimal form is itself.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/AnswerParsing.h"
#include "support/FuzzInput.h"

using tg::test::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  if (const auto item = tg::ParseTextItem(line)) {
    const auto start = line.find_first_not_of(" \t\n");
    const bool quoted = start != std::string_view::npos && line[start] == '"';
    if (!quoted && !item->empty()) {
      Require(item->find(',') == std::string::npos, "an unquoted item holds its comma");
      Require(item->back() != ' ', "an unquoted item keeps a trailing blank");
      Require(item->front() != ' ' && item->front() != '\t', "an item keeps a leading blank");
    }
    Require(item->size() <= line.size(), "an item longer than its line");
  }

  if (const auto number = tg::ParseWholeNumber(line)) {
    const auto again = tg::ParseWholeNumber(std::to_string(*number));
    Require(again.has_value() && *again == *number, "a number does not read back as itself");
  }
  return 0;
}

#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

// Readable names for the rows of table-driven tests, in test names, CTest and
// failure messages.
namespace tg::test {

template <class Case>
concept NamedCase = requires(const Case& c) {
  { c.name } -> std::convertible_to<std::string_view>;
};
template <class Case>
concept LineCase = requires(const Case& c) {
  { c.line } -> std::convertible_to<std::string_view>;
};

// A row prints as its name, or as the line it holds. A test file brings this
// into the namespace of its rows with `using test::PrintTo;`, where the test
// framework looks for it.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}
template <LineCase Case>
void PrintTo(const Case& c, std::ostream* os) {
  *os << '"' << c.line << '"';
}

// A name made of `text`: letters and digits as they are, every other
// character spelt out ("a, b" is "a_Comma_Blank_b"), "Empty" for nothing.
std::string NameOfText(std::string_view text);

// Test names for INSTANTIATE_TEST_SUITE_P: a row's `name`; a text row, or a
// row's `line`, spelt out by NameOfText.
struct CaseName {
  template <NamedCase Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};
struct TextName {
  std::string operator()(const testing::TestParamInfo<const char*>& info) const {
    return NameOfText(info.param);
  }
  template <LineCase Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return NameOfText(info.param.line);
  }
};

}  // namespace tg::test

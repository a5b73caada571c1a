/*
 * Splits a CSI or SS3 body into its marker, parameter lists and intermediates, and looks up
 * parameters with a fallback. Empty parameters are stored as -1, so a slot left blank, as in
 * "5;;7", reads as the fallback rather than zero.
 */
#include "terminal/ControlSequence.h"

#include <algorithm>

namespace tg {
namespace {

constexpr int kEmpty = -1;
constexpr int kMaxValue = 1'000'000;  // larger numbers mean nothing to us; clamping avoids overflow

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

int ControlSequence::Param(std::size_t index, std::size_t sub, int fallback) const {
  if (index >= params.size() || sub >= params[index].size()) return fallback;
  const int value = params[index][sub];
  return value == kEmpty ? fallback : value;
}

bool EndsSequence(std::string_view body, char byte) {
  if (byte >= 0x40 && byte <= 0x7E) return true;
  return byte == '$' && !body.empty() && std::all_of(body.begin(), body.end(), IsDigit);
}

std::optional<ControlSequence> ParseControlSequence(char introducer, std::string_view body,
                                                    char final) {
  ControlSequence seq;
  seq.introducer = introducer;
  seq.final = final;
  std::size_t i = 0;
  if (!body.empty() && body[0] >= '<' && body[0] <= '?') seq.marker = body[i++];

  for (; i < body.size() && body[i] >= 0x30 && body[i] <= 0x3F; ++i) {
    const char c = body[i];
    // A body that starts with ';' or ':' still gets a leading empty parameter: ";5" gives
    // {{-1},{5}}.
    if (seq.params.empty()) seq.params.push_back({kEmpty});
    if (IsDigit(c)) {
      int& value = seq.params.back().back();
      // "12" goes 0*10+1=1, then 1*10+2=12; the value stops growing at kMaxValue.
      value = std::min((value == kEmpty ? 0 : value) * 10 + (c - '0'), kMaxValue);
    } else if (c == ';') {
      seq.params.push_back({kEmpty});
    } else if (c == ':') {
      seq.params.back().push_back(kEmpty);
    } else {
      return std::nullopt;  // a marker byte in the middle
    }
  }
  for (; i < body.size(); ++i) {
    // A parameter byte after an intermediate also fails here, since 0x30..0x3F lies outside
    // 0x20..0x2F.
    if (body[i] < 0x20 || body[i] > 0x2F) return std::nullopt;
    seq.intermediates += body[i];
  }
  return seq;
}

}  // namespace tg

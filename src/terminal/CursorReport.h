#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tg {

// Picks the terminal's cursor position reports (ESC [ row ; col R, its
// answer to ESC [ 6 n) out of the bytes it sends, and passes every other byte
// on unchanged and in order.
//
// A byte-level state machine like KeyDecoder: the result does not depend on
// how the input is split into Feed calls. Bytes that may begin a report are
// held back until it is clear whether they do.
class CursorReportParser {
 public:
  struct Report {
    int row = 0;
    int col = 0;
    bool operator==(const Report&) const = default;
  };

  // Feeds `bytes`: reports are appended to `reports`, every other byte to `other`.
  void Feed(std::string_view bytes, std::vector<Report>& reports, std::string& other);

  // No more input is coming for now: bytes held back are not a report after
  // all and go to `other`.
  void Flush(std::string& other);

  // The bytes that make up `report`, for passing on one that was not awaited.
  static std::string Encode(const Report& report);

 private:
  // Longer numbers are no report of any terminal's size.
  static constexpr int kMaxDigits = 5;

  void Step(char byte, std::vector<Report>& reports, std::string& other);
  void GiveUp(std::string& other);

  std::string held_;        // ESC, ESC [ and the parameters so far
  bool separated_ = false;  // the ';' has come
  int rowDigits_ = 0;
  int colDigits_ = 0;
  Report report_;
};

}  // namespace tg

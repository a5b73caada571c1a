/*
 * Holds back bytes that may form ESC [ row ; col R. When R arrives it records a report; when the
 * pattern breaks it releases the held bytes into `other`. held_, separated_ and the digit counters
 * carry the state from one Feed call to the next.
 */
#include "terminal/CursorReport.h"

#include "screenkit/ControlCodes.h"

namespace tg {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

void CursorReportParser::Feed(std::string_view bytes, std::vector<Report>& reports,
                              std::string& other) {
  for (const char c : bytes) Step(c, reports, other);
}

void CursorReportParser::Flush(std::string& other) {
  GiveUp(other);
}

std::string CursorReportParser::Encode(const Report& report) {
  return "\x1b[" + std::to_string(report.row) + ";" + std::to_string(report.col) + "R";
}

void CursorReportParser::Step(char byte, std::vector<Report>& reports, std::string& other) {
  if (held_.empty()) {
    if (byte == ascii::kEsc) {
      held_.push_back(byte);
    } else {
      other.push_back(byte);
    }
    return;
  }
  if (held_.size() == 1) {
    if (byte == '[') {
      held_.push_back(byte);
      separated_ = false;
      rowDigits_ = colDigits_ = 0;
      report_ = {};
      return;
    }
  } else if (IsDigit(byte) && !separated_ && rowDigits_ < kMaxDigits) {
    held_.push_back(byte);
    ++rowDigits_;
    report_.row = report_.row * 10 + (byte - '0');
    return;
  } else if (IsDigit(byte) && separated_ && colDigits_ < kMaxDigits) {
    held_.push_back(byte);
    ++colDigits_;
    report_.col = report_.col * 10 + (byte - '0');
    return;
  } else if (byte == ';' && !separated_ && rowDigits_ > 0) {
    held_.push_back(byte);
    separated_ = true;
    return;
  } else if (byte == 'R' && colDigits_ > 0) {
    held_.clear();
    reports.push_back(report_);
    return;
  }
  // Not a report: what was held goes on as it came, and this byte starts afresh.
  GiveUp(other);
  // Re-stepping matters when the breaking byte is ESC itself: after ESC ESC, the first ESC is
  // passed on and the second is held as the possible start of a report.
  Step(byte, reports, other);
}

void CursorReportParser::GiveUp(std::string& other) {
  other += held_;
  held_.clear();
}

}  // namespace tg

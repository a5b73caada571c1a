#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "convert/UnicodeData.h"

namespace tg::test {

// The Unicode data the conversions use; a test that needs it cannot go on
// without it, so a machine without ICU stops here with the reason.
inline const UnicodeData& Unicode() {
  const UnicodeData* unicode = UnicodeData::Get();
  if (unicode == nullptr) {
    ADD_FAILURE() << UnicodeData::OpenError();
    std::abort();
  }
  return *unicode;
}

}  // namespace tg::test

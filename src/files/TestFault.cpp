#include "files/TestFault.h"

#include <csignal>
#include <cstdlib>
#include <new>
#include <string_view>

namespace tg {

void PlantTestFault() {
#ifdef TG_TEST_HOOKS
  const char* fault = std::getenv("TESSELLOGRAPHER_TEST_FAULT");
  if (fault == nullptr) return;
  if (std::string_view(fault) == "bad_alloc") throw std::bad_alloc();
  if (const int signo = std::atoi(fault); signo > 0) std::raise(signo);
#endif
}

}  // namespace tg

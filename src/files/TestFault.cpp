/*
 * In test-hook builds, turns TESSELLOGRAPHER_TEST_FAULT into a fault: a thrown std::bad_alloc,
 * unbounded recursion, or the signal its number names; other builds do nothing.
 */
#include "files/TestFault.h"

#include <csignal>
#include <cstdlib>
#include <new>
#include <string_view>

namespace tg {

#ifdef TG_TEST_HOOKS
namespace {

volatile bool g_deeper = true;  // so that the compiler sees an end to the recursion

[[gnu::noinline]] int Recurse(int depth) {
  volatile char frame[4096];
  frame[depth % sizeof frame] = static_cast<char>(depth);
  // Using frame[0] after the call keeps each 4096-byte frame alive, so the recursion uses up the
  // stack.
  return g_deeper ? Recurse(depth + 1) + frame[0] : frame[0];
}

}  // namespace
#endif

void PlantTestFault() {
#ifdef TG_TEST_HOOKS
  const char* fault = std::getenv("TESSELLOGRAPHER_TEST_FAULT");
  if (fault == nullptr) return;
  if (std::string_view(fault) == "bad_alloc") throw std::bad_alloc();
  if (std::string_view(fault) == "stack_overflow") Recurse(0);
  if (const int signo = std::atoi(fault); signo > 0) std::raise(signo);
#endif
}

}  // namespace tg

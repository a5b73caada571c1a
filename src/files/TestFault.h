#pragma once

namespace tg {

// For the tests of what survives a fault: in a build with test hooks
// (TG_TEST_HOOKS, the builds that make the tests), the environment variable
// TESSELLOGRAPHER_TEST_FAULT plants one in every write under the file name,
// before the file is touched: a signal number raises that signal,
// "bad_alloc" throws std::bad_alloc, and "stack_overflow" recurses until the
// stack runs out. Otherwise this does nothing.
void PlantTestFault();

}  // namespace tg

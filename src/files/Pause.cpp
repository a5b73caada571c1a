/*
 * Waits about three seconds on the console's clock in steps of at most 100 ms, calling StepPoint
 * after each step so trapped keys are handled during the wait.
 */
#include "files/Pause.h"

#include <algorithm>
#include <chrono>

#include "core/Editor.h"
#include "core/TrappedKeys.h"

namespace tg {

void PauseAboutThreeSeconds(Editor& ed) {
  using namespace std::chrono_literals;
  constexpr Console::Clock::duration kStep = 100ms;
  const Console::Clock::time_point end = ed.console.Now() + 3s;
  for (Console::Clock::time_point now = ed.console.Now(); now < end; now = ed.console.Now()) {
    ed.console.SleepFor(std::min(kStep, end - now));
    StepPoint(ed);
  }
}

}  // namespace tg

#include "draw/Intersection.h"

#include <array>

#include "core/Editor.h"
#include "core/Keyboard.h"
#include "core/PutChar.h"
#include "screenkit/BoxChars.h"

namespace tg {
namespace {

// The side of a frame a junction sits on, as the keys lie on the keyboard
// (w above, a left, s right, z below; x crosses): lower case single lines,
// upper case double.
struct Junction {
  char key;
  std::uint8_t code;
};
constexpr std::array<Junction, 10> kJunctions = {{
    {'w', boxchar::kSingleTeeDown},
    {'W', boxchar::kDoubleTeeDown},
    {'a', boxchar::kSingleTeeRight},
    {'A', boxchar::kDoubleTeeRight},
    {'s', boxchar::kSingleTeeLeft},
    {'S', boxchar::kDoubleTeeLeft},
    {'z', boxchar::kSingleTeeUp},
    {'Z', boxchar::kDoubleTeeUp},
    {'x', boxchar::kSingleCross},
    {'X', boxchar::kDoubleCross},
}};

}  // namespace

void IntersectionCommand(Editor& ed, int) {
  const KeyEvent key = WaitForKey(ed);  // trapped keys pressed meanwhile still run
  if (key.extended()) return;
  for (const Junction& junction : kJunctions) {
    if (static_cast<std::uint8_t>(junction.key) != key.ch) continue;
    // A graphics character that a function key left to be typed while the
    // command waited (F8 pressed meanwhile) gives way to the junction.
    ed.currentKey.clear();
    PutChar(ed, static_cast<std::uint8_t>(junction.code));
    ShowCursorCell(ed);
    return;
  }
}

}  // namespace tg

#include "files/FileMenu.h"

#include <array>

#include "core/Editor.h"
#include "core/Keyboard.h"
#include "core/TrappedKeys.h"
#include "files/LoadScreen.h"
#include "files/SaveScreen.h"
#include "files/ShowDirectory.h"
#include "help/HelpScreens.h"

namespace tg {
namespace {

void LoadKey(Editor& ed, int) {
  LoadScreen(ed, "");
}

void MainKey(Editor& ed, int) {
  ed.leaveMode = true;
  ed.restoreMain = true;
}

void HelpKey(Editor& ed, int);

struct MenuKey {
  int key;
  const char* label;
  Handler handler;
};

// In the order in which the keys are enabled.
const std::array<MenuKey, 5> kMenuKeys = {{
    {1, "Help", {HelpKey}},
    {2, "Save", {SaveScreen}},
    {3, "Load", {LoadKey}},
    {4, "Dir", {ShowDirectory}},
    {10, "Main", {MainKey}},
}};

void EnableMenuKeys(Editor& ed) {
  for (const MenuKey& k : kMenuKeys) ed.trap.Enable(k.key);
}

void InstallFileMenu(Editor& ed) {
  ed.labels.Hide(ed.display);
  ed.labels.ClearLabels(ed.display);
  ed.trap.DisableModeKeys();
  for (const MenuKey& k : kMenuKeys) ed.labels.SetLabel(ed.display, k.key, k.label);
  ed.labels.Show(ed.display);
  EnableMenuKeys(ed);
  ed.restoreFileMenu = false;
}

void HelpKey(Editor& ed, int) {
  FileHelp(ed);
  EnableMenuKeys(ed);
}

}  // namespace

void FileMenu(Editor& ed, int) {
  InstallFileMenu(ed);
  // The menu reads no keys: those it does not trap wait in the keyboard queue
  // for the next reader (a "Filename:" answer, or the main loop afterwards).
  for (;;) {
    for (const MenuKey& k : kMenuKeys) ed.trap.Bind(k.key, k.handler);
    HandleTrappedKeys(ed, TrapOrder::kAll);
    if (ed.leaveMode) return;
    if (ed.restoreFileMenu) {
      InstallFileMenu(ed);
    } else {
      IdleUntilInput(ed, /*reader=*/false);
    }
  }
}

}  // namespace tg

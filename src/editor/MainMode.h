#pragma once

namespace tg {

struct Editor;

// Installs the main mode: its labels on row 25 and its trapped keys 1 to 22
// (keys 23 to 25 are left as they are), or graphics input when it is on.
void InstallMainMode(Editor& ed);

// The part of the installation that leaving graphics input shares: labels,
// definitions of keys 15 to 22, RestoreMain cleared, keys 1 to 22 enabled and
// bound.
void InstallTextModeKeys(Editor& ed);

}  // namespace tg

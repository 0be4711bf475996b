// Asking the user for their package or the folder that holds it with the
// desktop's own file chooser. On Linux that is zenity or kdialog (kdialog
// first on a KDE desktop), started directly with a fixed argument list and
// read from its standard output. Where there is none, the setup screen browses
// in itself instead (FileBrowser).
#pragma once

#include <string>

namespace wobblecrest {

// True when a desktop chooser is on PATH and a display to show it on is set.
bool HasDesktopPicker();

// Shows the chooser and waits for it. The chosen path (UTF-8); empty on
// cancel, on any failure, or when the chosen path does not exist.
std::string PickPath(bool folder);

}  // namespace wobblecrest

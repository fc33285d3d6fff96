#pragma once

namespace editor {

// The editor program. `Corvane --version` prints the version and ends without a window.
// Otherwise it admits one running editor per user ("PCorvane"), shows the main window with
// its tool windows and palette, opens the project file given as the only argument (as "開く"
// would), and runs until the main window closes. Returns the exit code; a second editor shows
// "二重起動はできません" and returns 1 before any window exists.
int runEditor(int& argc, char** argv);

}  // namespace editor

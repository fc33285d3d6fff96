#pragma once

namespace lumetto {

// The player program: admits one running player per user ("PLumetto"), then shows the
// main window for the project of the current directory until it closes. Returns the exit
// code; a second player shows "二重起動はできません" and returns 1 before any window exists.
int runPlayer(int& argc, char** argv);

}  // namespace lumetto

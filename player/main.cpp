/*
 * Hands the command-line arguments to runPlayer and returns its exit code.
 */
#include "player/window/PlayerApp.h"

int main(int argc, char** argv) { return lumetto::runPlayer(argc, argv); }

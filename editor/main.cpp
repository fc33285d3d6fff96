/*
 * Starts the editor by passing the command-line arguments to runEditor and returning its exit
 * code.
 */
#include "editor/EditorApp.h"

int main(int argc, char** argv) { return editor::runEditor(argc, argv); }

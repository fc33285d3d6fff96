#include "tests/editor/dialogs/DialogFixture.h"

#include <QApplication>

namespace editor::testing {

void ensureApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "editor_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives as long as the test program
}

}  // namespace editor::testing

#pragma once

#include <gtest/gtest.h>

#include "platform/testing/ScriptedDialogRunner.h"
#include "platform/testing/ScriptedMessageBoxes.h"

namespace editor::testing {

// Makes the QApplication once (offscreen platform), for the life of the test program.
void ensureApplication();

// Message boxes and modal dialogs answered by scripts while a test runs.
class DialogTest : public ::testing::Test {
protected:
    DialogTest() { ensureApplication(); }

    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedDialogRunner dialogs;

private:
    platform::ScopedMessageBoxes scopedBoxes_{boxes};
    platform::ScopedDialogRunner scopedDialogs_{dialogs};
};

}  // namespace editor::testing

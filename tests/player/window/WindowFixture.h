#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QSize>

#include "platform/MessageBoxes.h"
#include "platform/ModalDialog.h"
#include "platform/testing/ScriptedDialogRunner.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "player/window/MyWindow.h"
#include "tests/support/GameFolder.h"

namespace lumetto::testing {

// The screen of the offscreen platform in these tests.
inline constexpr QSize kScreenSize(1024, 768);

// Makes the QApplication once, on the offscreen platform with one 1024 x 768 screen.
void ensureApplication();

// Handles events for a while, so that timers and posted events are delivered.
void processEventsFor(int milliseconds);

// A game folder in a temporary directory that is the current directory while the test
// runs; message boxes and modal dialogs are answered by scripts.
class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Writes "<name>.qsf" with the window size and the variable count.
    void writeProject(const std::string& name, int width, int height, int variables = 1);
    // Adds a page block to its page file ("dat/<page/100>.dat").
    void writePage(int page, const std::vector<std::string>& lines);
    // Writes a picture of one colour into img/ (the format from the name's extension).
    void writePicture(const std::string& name, QSize size, QColor colour);
    // Makes the main window for the folder, as the program does, without showing it.
    TMyWindow& makeWindow();
    // The texts of the message boxes shown so far.
    std::vector<std::string> messages() const { return boxes.texts(); }

private:
    test_support::GameFolder game_;
    test_support::CurrentFolder current_{game_.path()};

protected:
    std::filesystem::path folder = game_.path();
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedDialogRunner dialogs;
    std::unique_ptr<TMyWindow> window;

private:
    platform::ScopedMessageBoxes scopedBoxes_{boxes};
    platform::ScopedDialogRunner scopedDialogs_{dialogs};
};

}  // namespace lumetto::testing

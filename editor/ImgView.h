#pragma once

#include <string>
#include <vector>

#include "editor/ToolWindow.h"

namespace editor {

// The image browser "絵": the pictures of the project's img folder (of the current
// directory), read at creation and on every rescan, and the selected picture's name.
class ImgView final : public ToolWindow {
    Q_OBJECT

public:
    // The name selected while the folder holds no picture.
    static constexpr const char* kNoFile = "NoFile";

    // Made at (0, 50) to (200, 400) on the screen; scans the folder. Not shown yet.
    ImgView();

    // Reads the folder again (the main window calls this when it takes over a project's
    // settings); the selected name becomes the first picture's, and the window repaints.
    void rescan();

    int fileCount() const { return static_cast<int>(fileNames_.size()); }
    const std::vector<std::string>& fileNames() const { return fileNames_; }
    const std::string& selectedName() const { return selectedName_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::string> fileNames_;
    std::string selectedName_ = kNoFile;
};

}  // namespace editor

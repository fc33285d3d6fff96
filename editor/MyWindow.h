#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <QMainWindow>

#include "editor/core/PagePreview.h"
#include "editor/core/PreviewMouse.h"
#include "editor/core/ProjectData.h"
#include "editor/core/ProjectOperations.h"
#include "editor/core/ScriptEditor.h"
#include "surface/Surface.h"

namespace editor {

class BackgroundDialog;
class BranchDialog;
class ChoiceDialog;
class CommandDialog;
class CommandPalette;
class ImgView;
class MusicDialog;
class NextPageDialog;
class OverlayDialog;
class PauseDialog;
class PreviewPane;
class SceneView;
class ScriptEditor;
class SoundDialog;
class TextDialog;
class VariableDialog;

// The editor's main window "Zirudera": the preview of the current page in a client area of
// the game's size, the menu `mainmenu`, and everything else of the editor: the project data,
// the command palette, the ten command dialogs, the image browser and the page map. Menu
// commands and the notifications of the palette, the dialogs, the image browser and the mouse
// on the preview come here and become calls into the project operations and the script
// editor, whose outcome the window carries out on its widgets and the preview.
class TMyWindow final : public QMainWindow {
    Q_OBJECT

public:
    // Starts with no project in the current directory (the start folder) and creates the tool
    // windows, the palette and the dialogs; shows the tool windows and the palette.
    explicit TMyWindow(QWidget* parent = nullptr);
    ~TMyWindow() override;

    // Carries out a menu command (kMenuNewProject, kMenuOpen, kMenuRun, kMenuVersion, ...).
    void runMenuCommand(int id);
    // Opens the project file as "開く" does with the file chosen.
    void openProjectFile(const std::filesystem::path& qsfPath);
    // Sets the enabled state of "スクリプトのコピー", "スクリプトの貼り付け", "元に戻す" and
    // "やり直し".
    void refreshMenuStates();

    ProjectData& projectData() { return data_; }
    ProjectOperations& operations() { return operations_; }
    ScriptEditor& script() { return script_; }
    surface::Surface& surface() { return preview_.pictures(); }
    const surface::WindowCanvas& canvas() const;
    CommandPalette& palette() { return *palette_; }
    ImgView& imageBrowser() { return *imgView_; }
    SceneView& pageMap() { return *sceneView_; }
    // The command dialogs in palette order (the index is the palette's kind index).
    std::array<CommandDialog*, 10> commandDialogs() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Takes a project's settings into the windows: size, picture list, palette, preview.
    void applyProjectSettings(const ProjectSettings& settings);
    void newProject();
    void openProject();
    void placeWindow();
    void resetPreview();
    void hideCommandDialogs();
    void attachDialogs();
    void saveDisplayedImage();

    // The palette's notification (WM_USER + 1) and the command dialog's at palette index
    // `index` (WM_USER + 2 to + 11).
    void onPaletteNotify();
    void onDialogNotify(int index);
    // The page map's notification (WM_USER + 101): go to a page or link two pages.
    void onPageMapNotify();
    // The image browser's pick (WM_USER + 100).
    void onPicturePicked();
    // The left button on the preview.
    void onPreviewPressed(QPoint at);
    void onPreviewMoved(QPoint at);
    void onPreviewReleased();
    // Carries out what the script editor asked for, then refreshes the menu.
    void apply(const EditOutcome& outcome);
    void applyMouse(const MouseOutcome& outcome);
    // The dialogs' fields: every dialog's values into the script editor before it acts, and
    // a loaded line's values back into its dialog.
    void takeDialogValues();
    // The picture being placed is the browser's selection whenever that changed last (a
    // click or a rescan), and a loaded line's picture when that was set last.
    void takeBrowserSelection();
    void giveDialogValues(int index);
    void setPicture(int index, std::int32_t x, std::int32_t y);
    void setBox(int index, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
    PreviewView previewState() const;

    ProjectData data_;  // the process-wide project data
    int width_ = 640;   // the game's size: the preview's
    int height_ = 480;
    // Set while the mouse writes into a dialog: its edits notify one by one, and the preview
    // is redrawn once after all of them.
    bool deferPreview_ = false;
    std::string browserName_;  // the browser's selection when the script editor last took it
    ProjectOperations operations_;
    ScriptEditor script_;
    std::unique_ptr<ImgView> imgView_;
    std::unique_ptr<SceneView> sceneView_;
    CommandPalette* palette_ = nullptr;
    PreviewPane* pane_ = nullptr;
    PagePreview preview_;
    PreviewMouse mouse_;
    BackgroundDialog* background_ = nullptr;
    OverlayDialog* overlay_ = nullptr;
    TextDialog* text_ = nullptr;
    NextPageDialog* nextPage_ = nullptr;
    MusicDialog* music_ = nullptr;
    SoundDialog* sound_ = nullptr;
    ChoiceDialog* choice_ = nullptr;
    VariableDialog* variable_ = nullptr;
    BranchDialog* branch_ = nullptr;
    PauseDialog* pause_ = nullptr;
};

}  // namespace editor

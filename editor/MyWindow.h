#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

#include <QMainWindow>

#include "editor/core/ProjectData.h"
#include "editor/core/ProjectOperations.h"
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
class PreviewView;
class SceneView;
class SoundDialog;
class TextDialog;
class VariableDialog;

// What the mouse is doing on the preview.
enum class DragMode { None, Place, Move };

// Slots of the preview Surface.
inline constexpr int DisplaySlot = 0;
inline constexpr int PictureSlot = 1;
inline constexpr int BaseSlot = 2;
inline constexpr int kSurfaceSlots = 10;

// The editor's main window "Zirudera": the preview of the current page in a client area of
// the game's size, the menu `mainmenu`, and everything else of the editor: the project data,
// the command palette, the ten command dialogs, the image browser and the page map. Menu
// commands and the notifications of the palette and the dialogs come here, one handler per
// notification, and become calls into the project operations.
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
    // Sets the enabled state of "スクリプトのコピー" and "スクリプトの貼り付け".
    void refreshMenuStates();

    ProjectData& projectData() { return data_; }
    ProjectOperations& operations() { return operations_; }
    surface::Surface& surface() { return surface_; }
    const surface::WindowCanvas& canvas() const;
    CommandPalette& palette() { return *palette_; }
    ImgView& imageBrowser() { return *imgView_; }
    SceneView& pageMap() { return *sceneView_; }
    // The command dialogs in palette order (the index is the palette's kind index).
    std::array<CommandDialog*, 10> commandDialogs() const;
    int gameWidth() const { return width_; }
    int gameHeight() const { return height_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Takes a project's settings into the windows: size, picture list, palette, preview.
    void applyProjectSettings(const ProjectSettings& settings);
    void newProject();
    void openProject();
    void placeWindow();
    void resetPreviewSlots();
    void hideCommandDialogs();

    // One handler per notification (WM_USER + 1 to + 11).
    void onPaletteNotify();
    void onBackgroundNotify();
    void onOverlayNotify();
    void onTextNotify();
    void onNextPageNotify();
    void onMusicNotify();
    void onSoundNotify();
    void onChoiceNotify();
    void onVariableNotify();
    void onBranchNotify();
    void onPauseNotify();
    // A cancelled command dialog leaves nothing pending in the palette.
    void dropPendingEdit(const CommandDialog& dialog);

    ProjectData data_;  // the process-wide project data
    ProjectOperations operations_;
    std::unique_ptr<ImgView> imgView_;
    std::unique_ptr<SceneView> sceneView_;
    CommandPalette* palette_ = nullptr;
    PreviewView* preview_ = nullptr;
    surface::Surface surface_;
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
    int width_ = 640;
    int height_ = 480;
    int grabX_ = 0;
    int grabY_ = 0;
    std::int32_t textBackground_ = 0;
    DragMode dragMode_ = DragMode::None;
    std::int32_t previewAlpha_ = -1;
    std::int32_t previewKey_ = -1;
};

}  // namespace editor

/*
 * The editor's main window, with the preview as its central widget. The constructor builds the
 * tool windows, the menu, the preview, the palette, the picture surface bound to the preview's
 * canvas, and the ten command dialogs, in that order. The surface needs the preview's canvas to
 * exist before Init. Menu commands for a new or opened project go through operations_, which
 * returns settings only on success; applyProjectSettings then stores the new size and colour and
 * rebuilds the window, preview slots and views from them. Dialog and palette notices are wired
 * with direct connections, so their handlers run inside the emit.
 */
#include "editor/MyWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>

#include "editor/ImgView.h"
#include "editor/MainMenu.h"
#include "editor/PreviewView.h"
#include "editor/SceneView.h"
#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/CommandPalette.h"
#include "editor/dialogs/NewProjectDialog.h"
#include "editor/dialogs/OpenProjectDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalDialog.h"

namespace editor {
namespace {

constexpr QPoint kWindowPosition(200, 50);
constexpr QPoint kPalettePosition(0, 430);
constexpr const char* kVersion = "Corvane ver 1.23";

void showEditorMessage(const std::string& text, const std::string& caption) {
    platform::showMessage({text, caption});
}

}  // namespace

TMyWindow::TMyWindow(QWidget* parent)
    : QMainWindow(parent),
      operations_(data_, QCoreApplication::applicationDirPath().toStdString(), showEditorMessage) {
    // The image browser and the scene view are held by unique_ptr and shown here, before the main
    // window itself.
    imgView_ = std::make_unique<ImgView>();
    sceneView_ = std::make_unique<SceneView>(data_, width_);
    imgView_->show();
    sceneView_->show();

    setWindowTitle(QStringLiteral("Zirudera"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Menu ids go to runMenuCommand. Opening the edit menu refreshes its enabled states first.
    buildMainMenu(
        *menuBar(), [this](int id) { runMenuCommand(id); }, [this] { refreshMenuStates(); });
    // Sized from the current width_ and height_, as placeWindow does again after a project is
    // applied.
    preview_ = new PreviewView(width_, height_, this);
    setCentralWidget(preview_);
    // The window is always the size of the game area and its menu: it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    placeWindow();

    palette_ = new CommandPalette(data_, this);
    connect(palette_, &CommandPalette::notify, this, &TMyWindow::onPaletteNotify,
            Qt::DirectConnection);
    // Under the image browser, so that it does not cover the preview.
    palette_->move(kPalettePosition);
    palette_->show();

    sceneView_->setCurrentPage(data_.currentPageNumber());
    // Binds the surface to the preview's canvas, so this must follow creating preview_.
    // resetPreviewSlots needs the bound surface.
    surface_.Init(&preview_->canvas(), kSurfaceSlots, showEditorMessage);
    resetPreviewSlots();

    background_ = new BackgroundDialog(this);
    overlay_ = new OverlayDialog(this);
    text_ = new TextDialog(this);
    nextPage_ = new NextPageDialog(this);
    music_ = new MusicDialog(this);
    sound_ = new SoundDialog(this);
    choice_ = new ChoiceDialog(this);
    variable_ = new VariableDialog(this);
    branch_ = new BranchDialog(this);
    pause_ = new PauseDialog(this);
    // Connects one dialog's notify signal to the given member handler. The direct connection makes
    // the handler run inside the dialog's emit.
    const auto connectDialog = [this](CommandDialog* dialog, void (TMyWindow::*handler)()) {
        connect(dialog, &CommandDialog::notify, this, handler, Qt::DirectConnection);
    };
    connectDialog(background_, &TMyWindow::onBackgroundNotify);
    connectDialog(overlay_, &TMyWindow::onOverlayNotify);
    connectDialog(text_, &TMyWindow::onTextNotify);
    connectDialog(nextPage_, &TMyWindow::onNextPageNotify);
    connectDialog(music_, &TMyWindow::onMusicNotify);
    connectDialog(sound_, &TMyWindow::onSoundNotify);
    connectDialog(choice_, &TMyWindow::onChoiceNotify);
    connectDialog(variable_, &TMyWindow::onVariableNotify);
    connectDialog(branch_, &TMyWindow::onBranchNotify);
    connectDialog(pause_, &TMyWindow::onPauseNotify);
    // Sets the copy and paste states once at start-up, before any menu has opened.
    refreshMenuStates();
}

TMyWindow::~TMyWindow() = default;

const surface::WindowCanvas& TMyWindow::canvas() const { return preview_->canvas(); }

std::array<CommandDialog*, 10> TMyWindow::commandDialogs() const {
    return {background_, overlay_,  text_,   music_, sound_,
            choice_,     variable_, branch_, pause_, nextPage_};
}

// The preview is resized first, so that adjustSize fits the fixed-size window to the new game area
// plus the menu.
void TMyWindow::placeWindow() {
    preview_->resizeGame(width_, height_);
    adjustSize();
    move(kWindowPosition);
}

void TMyWindow::resetPreviewSlots() {
    // Both slots are remade at the current size, filled with 0. The display slot is then blitted
    // to the window, so the preview shows the cleared picture.
    surface_.Create(DisplaySlot, width_, height_, 0);
    surface_.Create(BaseSlot, width_, height_, 0);
    surface_.BlitToWindow(DisplaySlot, 0, 0, width_, height_, 0, 0, surface::SRCCOPY);
}

void TMyWindow::hideCommandDialogs() {
    for (CommandDialog* dialog : commandDialogs()) dialog->hide();
}

void TMyWindow::refreshMenuStates() {
    // Copy is enabled only when the page has commands, and paste only when the clipboard holds
    // lines.
    menuAction(*menuBar(), kMenuCopyScript)->setEnabled(data_.pageHasCommands());
    menuAction(*menuBar(), kMenuPasteScript)->setEnabled(data_.clipboard.holdsLines());
}

void TMyWindow::runMenuCommand(int id) {
    // Only new project, open, run and version act here. Any other id falls to the default branch
    // and does nothing.
    switch (id) {
        case kMenuNewProject:
            newProject();
            break;
        case kMenuOpen:
            openProject();
            break;
        case kMenuRun:
            operations_.runGame();
            break;
        case kMenuVersion:
            platform::showMessage({kVersion, std::string(kEditorCaption)});
            break;
        default:
            break;
    }
}

void TMyWindow::newProject() {
    NewProjectDialog dialog(this);
    // With no folder name returned, nothing changes. Otherwise the dialog's other values are
    // combined with the chosen folder name.
    const std::optional<std::string> folderName = platform::runDialog(dialog);
    if (!folderName) return;
    NewProjectValues values = dialog.values();
    values.folderName = *folderName;
    if (const std::optional<ProjectSettings> settings = operations_.newProject(values))
        applyProjectSettings(*settings);
}

void TMyWindow::openProject() {
    OpenProjectDialog dialog(this);
    if (const std::optional<std::string> path = platform::runDialog(dialog)) openProjectFile(*path);
}

void TMyWindow::openProjectFile(const std::filesystem::path& qsfPath) {
    // Opens with default preset values. The settings are applied only when operations_ returns
    // them.
    if (const std::optional<ProjectSettings> settings =
            operations_.openProject(qsfPath, story::PresetDefaults{}))
        applyProjectSettings(*settings);
}

void TMyWindow::applyProjectSettings(const ProjectSettings& settings) {
    // Stored first, because placeWindow and resetPreviewSlots read width_ and height_.
    width_ = settings.width;
    height_ = settings.height;
    textBackground_ = settings.colour;
    imgView_->rescan();
    palette_->refillAtEnd();
    placeWindow();
    resetPreviewSlots();
    sceneView_->setCurrentPage(data_.currentPageNumber());
    sceneView_->redraw();
    sceneView_->resetScrollBars();
    refreshMenuStates();
}

// Hides the command dialogs and the palette and closes the tool windows before accepting, so they
// go away together with the main window.
void TMyWindow::closeEvent(QCloseEvent* event) {
    hideCommandDialogs();
    palette_->hide();
    imgView_->closeWithEditor();
    sceneView_->closeWithEditor();
    event->accept();
}

}  // namespace editor

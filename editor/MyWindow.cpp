#include "editor/MyWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>

#include "editor/ImgView.h"
#include "editor/MainMenu.h"
#include "editor/PreviewPane.h"
#include "editor/SceneView.h"
#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/CommandPalette.h"
#include "editor/dialogs/NameDialog.h"
#include "editor/dialogs/NewProjectDialog.h"
#include "editor/dialogs/OpenProjectDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalDialog.h"
#include "story/Cp932.h"

namespace editor {
namespace {

constexpr QPoint kWindowPosition(200, 50);
constexpr QPoint kPalettePosition(0, 430);
constexpr const char* kVersion = "Corvane ver 1.23";

void showEditorMessage(const std::string& text, const std::string& caption) {
    platform::showMessage({text, caption});
}

bool askEditorQuestion(const std::string& text, const std::string& caption) {
    return platform::showMessage({text, caption, platform::MessageButtons::YesNo,
                                  platform::MessageIcon::Question}) == platform::MessageAnswer::Yes;
}

}  // namespace

TMyWindow::TMyWindow(QWidget* parent)
    : QMainWindow(parent),
      operations_(data_, QCoreApplication::applicationDirPath().toStdString(), showEditorMessage),
      script_(data_, operations_, showEditorMessage, askEditorQuestion),
      pane_(new PreviewPane(width_, height_, this)),
      preview_(&pane_->canvas(), showEditorMessage) {
    imgView_ = std::make_unique<ImgView>();
    sceneView_ = std::make_unique<SceneView>(data_, width_);
    imgView_->show();
    sceneView_->show();

    setWindowTitle(QStringLiteral("Zirudera"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildMainMenu(
        *menuBar(), [this](int id) { runMenuCommand(id); }, [this] { refreshMenuStates(); });
    setCentralWidget(pane_);
    connect(pane_, &PreviewPane::pressed, this, &TMyWindow::onPreviewPressed);
    connect(pane_, &PreviewPane::moved, this, &TMyWindow::onPreviewMoved);
    connect(pane_, &PreviewPane::released, this, &TMyWindow::onPreviewReleased);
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
    connect(imgView_.get(), &ImgView::notify, this, &TMyWindow::onPicturePicked,
            Qt::DirectConnection);
    script_.setPictureName(imgView_->selectedName());
    resetPreview();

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
    attachDialogs();
    const std::array<CommandDialog*, 10> dialogs = commandDialogs();
    for (int index = 0; index < static_cast<int>(dialogs.size()); ++index) {
        connect(
            dialogs[static_cast<std::size_t>(index)], &CommandDialog::notify, this,
            [this, index] { onDialogNotify(index); }, Qt::DirectConnection);
    }
    refreshMenuStates();
}

TMyWindow::~TMyWindow() = default;

const surface::WindowCanvas& TMyWindow::canvas() const { return pane_->canvas(); }

std::array<CommandDialog*, 10> TMyWindow::commandDialogs() const {
    return {background_, overlay_,  text_,   music_, sound_,
            choice_,     variable_, branch_, pause_, nextPage_};
}

void TMyWindow::placeWindow() {
    pane_->resizeGame(width_, height_);
    adjustSize();
    move(kWindowPosition);
}

void TMyWindow::resetPreview() {
    preview_.forgetPictures();
    preview_.resize(width_, height_);
    preview_.RenderPage(data_, operations_.projectFolder(), previewState());
}

// The dialogs read the page table, the variables, the presets and the files of the project
// folder on every show, and keep their variables and presets in the project.
void TMyWindow::attachDialogs() {
    const std::filesystem::path* folder = &operations_.projectFolder();
    overlay_->attach(data_.project, folder);
    text_->attach(data_.project, folder);
    choice_->attach(data_.project, folder);
    nextPage_->attach(data_.project, folder);
    music_->attach(data_.project, folder);
    sound_->attach(data_.project, folder);
    variable_->attach(data_.project, folder);
    branch_->attach(data_.project, folder);
}

void TMyWindow::hideCommandDialogs() {
    for (CommandDialog* dialog : commandDialogs()) dialog->hide();
}

void TMyWindow::refreshMenuStates() {
    menuAction(*menuBar(), kMenuCopyScript)->setEnabled(data_.pageHasCommands());
    menuAction(*menuBar(), kMenuPasteScript)->setEnabled(data_.clipboard.holdsLines());
    menuAction(*menuBar(), kMenuUndo)->setEnabled(script_.canUndo());
    menuAction(*menuBar(), kMenuRedo)->setEnabled(script_.canRedo());
}

void TMyWindow::runMenuCommand(int id) {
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
        case kMenuCopyScript:
            apply(script_.copyScript());
            break;
        case kMenuPasteScript:
            takeDialogValues();
            apply(script_.pasteScript(palette_->selectedLine));
            break;
        case kMenuSaveImage:
            saveDisplayedImage();
            break;
        case kMenuUndo:
            apply(script_.undo());
            break;
        case kMenuRedo:
            apply(script_.redo());
            break;
        default:
            break;
    }
}

void TMyWindow::newProject() {
    NewProjectDialog dialog(this);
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
    if (const std::optional<ProjectSettings> settings =
            operations_.openProject(qsfPath, story::PresetDefaults{}))
        applyProjectSettings(*settings);
}

void TMyWindow::saveDisplayedImage() {
    NameDialog dialog(std::string(), this);
    const std::optional<std::string> name = platform::runDialog(dialog);
    if (!name) return;
    // The dialog has checked that the name has a CP932 form, so it converts back whole.
    script_.saveDisplayedImage(story::cp932ToUtf8(*name).text, preview_.pictures(),
                               PagePreview::BaseSlot);
}

void TMyWindow::applyProjectSettings(const ProjectSettings& settings) {
    width_ = settings.width;
    height_ = settings.height;
    hideCommandDialogs();
    script_.pageReplaced();
    imgView_->rescan();
    script_.setPictureName(imgView_->selectedName());
    palette_->request = CommandPalette::kNoRequest;
    palette_->refillAtEnd();
    placeWindow();
    resetPreview();
    sceneView_->setCurrentPage(data_.currentPageNumber());
    sceneView_->redraw();
    sceneView_->resetScrollBars();
    refreshMenuStates();
}

void TMyWindow::closeEvent(QCloseEvent* event) {
    if (!script_.confirmClose()) {
        event->ignore();
        return;
    }
    hideCommandDialogs();
    palette_->hide();
    imgView_->closeWithEditor();
    sceneView_->closeWithEditor();
    event->accept();
}

}  // namespace editor

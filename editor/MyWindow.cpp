#include "editor/MyWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>

#include "editor/ImgView.h"
#include "editor/MainMenu.h"
#include "editor/PreviewPane.h"
#include "editor/SceneView.h"
#include "editor/core/ScriptEditor.h"
#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/CommandPalette.h"
#include "platform/MessageBoxes.h"

namespace editor {
namespace {

constexpr QPoint kWindowPosition(200, 50);
constexpr QPoint kPalettePosition(0, 430);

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
    connect(sceneView_.get(), &SceneView::notify, this, &TMyWindow::onPageMapNotify,
            Qt::DirectConnection);
    takeBrowserSelection();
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

void TMyWindow::applyProjectSettings(const ProjectSettings& settings) {
    width_ = settings.width;
    height_ = settings.height;
    hideCommandDialogs();
    script_.pageReplaced();
    imgView_->rescan();
    takeBrowserSelection();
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

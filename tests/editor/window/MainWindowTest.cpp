// The main window "Zirudera" on the offscreen platform: its start state, its menu, the routes
// of the palette's and the dialogs' notifications, the tool windows, and new and open through
// the menu with the dialogs answered by scripts.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/ImgView.h"
#include "editor/MainMenu.h"
#include "editor/MyWindow.h"
#include "editor/SceneView.h"
#include "editor/dialogs/CommandDialog.h"
#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/CommandPalette.h"
#include "editor/dialogs/NewProjectDialog.h"
#include "story/Cp932.h"
#include "story/ProjectFile.h"
#include "surface/WindowCanvas.h"
#include "tests/editor/dialogs/DialogFixture.h"
#include "tests/support/TempFolder.h"

namespace editor::testing {
namespace {

namespace fs = std::filesystem;

class MainWindowTest : public DialogTest {
protected:
    // The folder is changed before the window is built, because the window takes the current
    // folder as its start folder; the test at 234 checks exactly that.
    MainWindowTest() : previousFolder_(fs::current_path()) {
        fs::current_path(start.path());
        window = std::make_unique<TMyWindow>();
        window->show();
    }
    // The window is destroyed while the temporary folder is still current. The old folder is
    // restored next, and members are destroyed only after this body, so `start` is removed after
    // the process has left it.
    ~MainWindowTest() override {
        window.reset();
        fs::current_path(previousFolder_);
    }

    CommandPalette& palette() { return window->palette(); }

    // The resource numbers of the command dialogs that are visible.
    std::vector<int> visibleDialogs() {
        // Entries follow the order of commandDialogs(), so the expected vectors in the tests
        // compare both the set of dialogs and their order.
        std::vector<int> shown;
        for (CommandDialog* dialog : window->commandDialogs())
            if (dialog->isVisible()) shown.push_back(dialog->resourceId());
        return shown;
    }

    void clickRow(QListWidget& list, int row, bool twice = false) {
        // The click lands in the centre of the row's rectangle, in viewport coordinates, because a
        // QListWidget takes its mouse events on its viewport.
        const QPoint at = list.visualItemRect(list.item(row)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        // A double-click comes after a full single click, so the row is selected first, as a real
        // double-click would do.
        if (twice) QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    }

    // The page gets these lines and the "new" slot, as if read from its file; the palette
    // lists them.
    void setLines(std::vector<std::string> lines) {
        // The trailing " " line is the row the palette shows as "新規". So setLines({}) gives {" "},
        // the same as the start state checked at 254, and a three-line page gets four palette
        // rows.
        lines.push_back(" ");
        window->projectData().lines = lines;
        // blockIndices gets one -1 per line and must stay as long as lines; the page is told it
        // was replaced before the palette refills from it.
        window->projectData().blockIndices.assign(lines.size(), -1);
        window->script().pageReplaced();
        palette().refillAtEnd();
    }

    test_support::TempFolder start;
    std::unique_ptr<TMyWindow> window;

private:
    fs::path previousFolder_;
};

// The project name "QSF " is compared with its trailing space.
TEST_F(MainWindowTest, StartsWithNoProjectOnePage100AndTheEditItemsDisabled) {
    EXPECT_EQ(window->windowTitle(), "Zirudera");
    EXPECT_EQ(window->pos(), QPoint(200, 50));
    EXPECT_EQ(window->centralWidget()->size(), QSize(640, 480));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->operations().projectName(), "QSF ");
    EXPECT_EQ(window->operations().startFolder(), start.path());
    EXPECT_EQ(fs::current_path(), start.path());

    // The display and base slots take the 640 x 480 game size. The picture slot starts empty and
    // the canvas's bottom-right pixel is 0.
    EXPECT_EQ(window->surface().slotCount(), 10);
    for (const int slot : {PagePreview::DisplaySlot, PagePreview::BaseSlot}) {
        EXPECT_EQ(window->surface().slot(slot).width, 640);
        EXPECT_EQ(window->surface().slot(slot).height, 480);
    }
    EXPECT_TRUE(window->surface().slot(PagePreview::PictureSlot).empty());
    EXPECT_EQ(window->canvas().pixelColor(639, 479), 0u);

    // A request of -1 means no kind is picked. The copy and paste items start disabled until the
    // Edit menu refreshes them (see 318).
    EXPECT_TRUE(palette().isVisible());
    EXPECT_EQ(palette().scriptList().count(), 1);
    EXPECT_EQ(palette().scriptList().item(0)->text(), "新規");
    EXPECT_EQ(palette().request, -1);
    EXPECT_FALSE(menuAction(*window->menuBar(), kMenuCopyScript)->isEnabled());
    EXPECT_FALSE(menuAction(*window->menuBar(), kMenuPasteScript)->isEnabled());

    // A new editor holds one page, number 100, and both the page and the clipboard hold only the "
    // " line.
    EXPECT_EQ(window->pageMap().currentPage(), 100);
    EXPECT_EQ(window->projectData().project.pages.size(), 1u);
    EXPECT_EQ(window->projectData().lines, std::vector<std::string>{" "});
    EXPECT_EQ(window->projectData().clipboard.lines, std::vector<std::string>{" "});
}

// Both tool windows are top-level windows at fixed places, left and right of the main window at x
// 200. The browser reports "NoFile" while no project supplies pictures.
TEST_F(MainWindowTest, ToolWindowsAndDialogsAreMadeAtTheirPlacesInTheirOrder) {
    ImgView& browser = window->imageBrowser();
    SceneView& map = window->pageMap();
    EXPECT_TRUE(browser.isVisible() && browser.isWindow());
    EXPECT_EQ(browser.windowTitle(), "絵");
    EXPECT_EQ(browser.pos(), QPoint(0, 50));
    EXPECT_TRUE(map.isVisible() && map.isWindow());
    EXPECT_EQ(map.windowTitle(), "ページ");
    EXPECT_EQ(map.pos(), QPoint(840, 50));
    EXPECT_EQ(browser.selectedName(), "NoFile");

    std::vector<int> resources;
    std::vector<std::string> titles;
    for (CommandDialog* dialog : window->commandDialogs()) {
        resources.push_back(dialog->resourceId());
        titles.push_back(dialog->windowTitle().toStdString());
        // Each dialog's message is tied to its resource: resource 111 gives 0x400 + 2 = 0x402, and
        // resource 114 gives 0x405.
        EXPECT_EQ(dialog->message() - 0x400, dialog->resourceId() - 109);
    }
    // Palette order: the index of the kind picked.
    EXPECT_EQ(resources, (std::vector<int>{111, 112, 113, 115, 116, 117, 118, 119, 120, 114}));
    EXPECT_EQ(titles,
              (std::vector<std::string>{"背景", "重ね合わせ", "文字表示", "音楽", "効果音",
                                        "選択肢", "変数", "変数で分岐", "時間稼ぎ", "次へ"}));
    // Every command dialog starts hidden; picking a kind in the palette is what shows one.
    EXPECT_TRUE(visibleDialogs().empty());
}

TEST_F(MainWindowTest, PageMapMarksTheCurrentPageRed) {
    // The map is grabbed as an image and read pixel by pixel.
    const QImage map = window->pageMap().grab().toImage();
    const MapPoint at = window->pageMap().layout().labelPosition(0);
    const QPoint label(at.x, at.y);
    EXPECT_EQ(label, QPoint(30, 30));
    int red = 0;
    // A label is 20 x 14 = 280 pixels, so more than 140 red pixels means over half of it is red
    // paper, with the white digits making up the rest.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 14; ++y) red += map.pixelColor(label + QPoint(x, y)) == Qt::red;
    EXPECT_GT(red, 140) << "most of the label's paper";
    // The title line is painted across the top, and (2, 18) lies inside it.
    EXPECT_EQ(map.pixelColor(QPoint(2, 18)), QColor(0, 0x7D, 0)) << "the title line";
}

TEST_F(MainWindowTest, MenuHasFourPopUpsWithTheirItemsInOrder) {
    std::vector<std::string> titles;
    std::vector<std::vector<std::pair<int, std::string>>> items;
    // Each item's objectName holds its command number as text; toInt() gives 0 for any name that
    // is not a number, which would show up in the comparison.
    for (QAction* popup : window->menuBar()->actions()) {
        titles.push_back(popup->text().toStdString());
        items.emplace_back();
        for (QAction* item : popup->menu()->actions())
            items.back().emplace_back(item->objectName().toInt(), item->text().toStdString());
    }
    EXPECT_EQ(window->menuBar()->objectName(), "mainmenu");
    EXPECT_EQ(titles, (std::vector<std::string>{"ファイル", "編集", "実行", "ヘルプ"}));
    using Items = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(items,
              (std::vector<Items>{{{40002, "新規作成"}, {40001, "開く"}, {40005, "表示画像を保存"}},
                                  {{40003, "スクリプトのコピー"},
                                   {40004, "スクリプトの貼り付け"},
                                   {40008, "元に戻す"},
                                   {40009, "やり直し"}},
                                  {{40007, "実行"}},
                                  {{40006, "バージョン情報"}}}));
}

TEST_F(MainWindowTest, EditItemsFollowThePageAndTheClipboardWhenTheMenuOpens) {
    // actions()[1] is the Edit pop-up (see 306).
    QMenu* edit = window->menuBar()->actions()[1]->menu();
    setLines({"Sleep,100,1"});
    // The enabled state is worked out only when the menu is about to show, so this signal runs the
    // same refresh that opening the menu would.
    emit edit->aboutToShow();
    EXPECT_TRUE(menuAction(*window->menuBar(), kMenuCopyScript)->isEnabled());
    EXPECT_FALSE(menuAction(*window->menuBar(), kMenuPasteScript)->isEnabled());

    // The page now has no line besides " ", which disables Copy, while the clipboard now holds a
    // real line, which enables Paste.
    window->projectData().clipboard = {{"Sleep,100,1", " "}, {-1, -1}, 2};
    setLines({});
    emit edit->aboutToShow();
    EXPECT_FALSE(menuAction(*window->menuBar(), kMenuCopyScript)->isEnabled());
    EXPECT_TRUE(menuAction(*window->menuBar(), kMenuPasteScript)->isEnabled());
}

TEST_F(MainWindowTest, VersionBoxNamesTheProgram) {
    // trigger() runs the item directly, and the message box is recorded by the fixture instead of
    // being shown.
    menuAction(*window->menuBar(), kMenuVersion)->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Corvane ver 1.23");
    EXPECT_EQ(boxes.shown()[0].caption, "Corvane");
}

TEST_F(MainWindowTest, RunWithoutAGameProgramSaysSo) {
    // The start folder holds no game program, so Run only reports that.
    menuAction(*window->menuBar(), kMenuRun)->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, ".qsfファイルが見つかりません。");
    EXPECT_EQ(boxes.shown()[0].caption, "Corvane");
}

TEST_F(MainWindowTest, PickingAKindShowsOnlyThatKindsDialogAndAButtonHidesThem) {
    // Row 3 shows resource 115 and row 9 shows 114, matching the palette order checked at 277.
    clickRow(palette().kindList(), 3);
    EXPECT_EQ(visibleDialogs(), std::vector<int>{115});
    clickRow(palette().kindList(), 9);
    EXPECT_EQ(visibleDialogs(), std::vector<int>{114});
    // Button 1029 hides every dialog and leaves the request at 101.
    palette().button(1029).click();
    EXPECT_TRUE(visibleDialogs().empty());
    EXPECT_EQ(palette().request, 101);
}

TEST_F(MainWindowTest, DoubleClickedLinePicksItsKindFromTheSelectedLine) {
    setLines({"Sleep,100,1", "Next,101,0", "no command"});
    // The kind comes from the keyword at the start of the line. "Next" maps to index 9 (resource
    // 114) and "Sleep" to index 8 (resource 120).
    clickRow(palette().scriptList(), 1, true);
    EXPECT_EQ(palette().request, 9) << "Next is the palette's last kind";
    EXPECT_EQ(palette().kindList().currentRow(), 9);
    EXPECT_EQ(visibleDialogs(), std::vector<int>{114});

    clickRow(palette().scriptList(), 0, true);
    EXPECT_EQ(palette().request, 8);
    EXPECT_EQ(visibleDialogs(), std::vector<int>{120});

    clickRow(palette().scriptList(), 2, true);
    EXPECT_EQ(palette().request, 103) << "a line without a known keyword keeps 103";
    EXPECT_TRUE(visibleDialogs().empty());

    clickRow(palette().kindList(), 0);
    // Row 3 is the trailing " " line, shown as "新規".
    clickRow(palette().scriptList(), 3, true);
    EXPECT_EQ(palette().request, 103);
    EXPECT_EQ(visibleDialogs(), std::vector<int>{111}) << "a double-click on 新規 does nothing";
}

TEST_F(MainWindowTest, CancelInADialogDropsThePalettesRequestExceptForMusicAndSound) {
    // Index 2 is the text dialog. Its Cancel resets the request to -1 and hides it.
    clickRow(palette().kindList(), 2);
    window->commandDialogs()[2]->cancelButton().click();
    EXPECT_EQ(palette().request, -1);
    EXPECT_TRUE(visibleDialogs().empty());

    // Index 3 is music. Its Cancel keeps the request, which equals the picked kind's index, 3.
    clickRow(palette().kindList(), 3);
    window->commandDialogs()[3]->cancelButton().click();
    EXPECT_EQ(palette().request, 3);
}

TEST_F(MainWindowTest, ToolWindowsRefuseToCloseButCloseWithTheMainWindow) {
    for (QWidget* tool : {static_cast<QWidget*>(&window->imageBrowser()),
                          static_cast<QWidget*>(&window->pageMap())}) {
        // The recorded boxes are reset each time, so each tool window's refusal must show exactly
        // one box on its own.
        boxes = {};
        EXPECT_FALSE(tool->close());
        EXPECT_TRUE(tool->isVisible());
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{"このウィンドウは閉じないで下さい。"});
    }
    // Showing a dialog first lets the checks at the end prove that closing the main window hides
    // it too.
    clickRow(palette().kindList(), 0);
    // The program's event loop ends with the main window: no other window keeps it running.
    QTimer::singleShot(0, window.get(), [this] { EXPECT_TRUE(window->close()); });
    QTimer stuck;
    stuck.setSingleShot(true);
    // If the loop never ends, this timer quits it with code 2 after 10 s, so the test fails
    // instead of hanging.
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    stuck.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->imageBrowser().isVisible());
    EXPECT_FALSE(window->pageMap().isVisible());
    EXPECT_FALSE(palette().isVisible());
    EXPECT_TRUE(visibleDialogs().empty());
}

TEST_F(MainWindowTest, NewProjectThroughTheMenuBuildsTheFolderAndTakesItsSettings) {
    // The script fills field 1032 (folder name), 1031 (width) and 1005 (height), presses OK, and
    // returns the folder name as the dialog's answer.
    dialogs.answerWith([](platform::ModalDialog& modal) {
        auto& dialog = dynamic_cast<NewProjectDialog&>(modal);
        dialog.edit(1032).setText(QStringLiteral("物語"));
        dialog.edit(1031).setText(QStringLiteral("2000"));
        dialog.edit(1005).setText(QStringLiteral("300"));
        dialog.okButton().click();
        return std::optional<std::string>(dialog.values().folderName);
    });
    menuAction(*window->menuBar(), kMenuNewProject)->trigger();
    const fs::path project = start.path() / "物語";
    // The new project file holds just " ", and its folder gets the four subfolders checked next.
    EXPECT_EQ(start.read("物語/物語.qsf"), " ");
    for (const char* sub : {"img", "dat", "wav", "mid"})
        EXPECT_TRUE(fs::is_directory(project / sub));
    EXPECT_EQ(fs::current_path(), project);
    // The width of 2000 is clamped to 1024, while the height of 300 is kept. The window's position
    // does not change.
    EXPECT_EQ(window->centralWidget()->size(), QSize(1024, 300)) << "width clamped";
    EXPECT_EQ(window->surface().slot(PagePreview::BaseSlot).width, 1024);
    EXPECT_EQ(window->pos(), QPoint(200, 50));
    EXPECT_EQ(palette().scriptList().count(), 1);
    EXPECT_EQ(window->pageMap().currentPage(), 100);
}

TEST_F(MainWindowTest, AZeroSizedGameLeavesAnEmptyPreview) {
    dialogs.answerWith([](platform::ModalDialog& modal) {
        auto& dialog = dynamic_cast<NewProjectDialog&>(modal);
        // A width of 0 and a height of -5 both end up as 0. The repaint then has to cope with an
        // empty canvas. The name field is left as it was, which gives the folder "NewProject".
        dialog.edit(1031).setText(QStringLiteral("0"));
        dialog.edit(1005).setText(QStringLiteral("-5"));
        dialog.okButton().click();
        return std::optional<std::string>(dialog.values().folderName);
    });
    menuAction(*window->menuBar(), kMenuNewProject)->trigger();
    EXPECT_EQ(window->centralWidget()->size(), QSize(0, 0));
    EXPECT_EQ(window->canvas().width(), 0);
    window->repaint();
    EXPECT_TRUE(fs::is_regular_file(start.path() / "NewProject" / "NewProject.qsf"));
}

TEST_F(MainWindowTest, CancelledNewProjectChangesNothing) {
    // Cancelling runs only the new-project dialog, writes nothing into the start folder and keeps
    // the project name.
    dialogs.cancel();
    menuAction(*window->menuBar(), kMenuNewProject)->trigger();
    EXPECT_EQ(dialogs.dialogsRun(), std::vector<std::string>{"newProject"});
    EXPECT_TRUE(fs::is_empty(start.path()));
    EXPECT_EQ(window->operations().projectName(), "QSF ");
}

TEST_F(MainWindowTest, OpenThroughTheMenuShowsTheLastPageAndThePictures) {
    story::Project project;
    project.name = "story";
    project.width = 320;
    project.height = 240;
    // Pages 100, 101 and 102 are written, and opening the project shows the last of them, 102.
    for (int number = 100; number < 103; ++number)
        project.pages.push_back(story::newPageEntry(number));
    project.variables = {{0, "v"}};
    fs::create_directories(start.path() / "story" / "img");
    ASSERT_TRUE(story::writeProject(start.path() / "story", project, {}));
    // notes.txt does not start like a picture, so only back.bmp is listed and selected.
    start.write("story/img/back.bmp", "BM and more");
    start.write("story/img/notes.txt", "text");

    // The queued answer is the path the open dialog returns.
    dialogs.answer((start.path() / "story" / "story.qsf").string());
    menuAction(*window->menuBar(), kMenuOpen)->trigger();
    EXPECT_EQ(dialogs.dialogsRun(), std::vector<std::string>{"openProject"});
    EXPECT_EQ(fs::current_path(), start.path() / "story");
    EXPECT_EQ(window->operations().projectName(), "story");
    EXPECT_EQ(window->pageMap().currentPage(), 102);
    EXPECT_EQ(window->centralWidget()->size(), QSize(320, 240));
    EXPECT_EQ(window->imageBrowser().fileNames(), std::vector<std::string>{"back.bmp"});
    EXPECT_EQ(window->imageBrowser().selectedName(), "back.bmp");
    EXPECT_EQ(palette().scriptList().count(), 1);
}

// The presets of the opened project are the dialogs' lists; a section that has to be repaired
// gets "初期設定" with the dialog's current settings.
TEST_F(MainWindowTest, OpenTakesThePresetsIntoTheDialogsAndRepairsWithTheirSettings) {
    story::Project project;
    project.name = "presets";
    project.pages = {story::newPageEntry(100)};
    project.variables = {{0, "v"}};
    story::TextPreset narration;
    narration.name = story::utf8ToCp932("語り").text;
    // Preset names are stored in CP932, so the UTF-8 literal is converted before it is stored.
    narration.size = 24;
    project.textPresets = {narration};
    project.choicePresets = {narration};
    fs::create_directories(start.path() / "presets");
    ASSERT_TRUE(story::writeProject(start.path() / "presets", project, {}));
    // Cut the file after the choice presets' title: that section must be repaired.
    std::string file;
    {
        // The file is read in binary mode so its "\r\n" line ends are kept byte for byte.
        std::ifstream in(start.path() / "presets" / "presets.qsf", std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string choiceHeader = "\r\n" + story::utf8ToCp932("選択肢の設定").text;
    ASSERT_NE(file.find(choiceHeader), std::string::npos);
    // The file keeps the header and the two bytes after it, so the choice section has a title but
    // no content.
    start.write("presets/presets.qsf",
                file.substr(0, file.find(choiceHeader) + choiceHeader.size() + 2));

    // Index 5 is the choice dialog in palette order; the static_cast relies on that order. Its
    // size of 33 is set before opening, because a repaired section takes the dialog's current
    // settings.
    auto* choice = static_cast<ChoiceDialog*>(window->commandDialogs()[5]);
    choice->values.size = 33;
    window->openProjectFile(start.path() / "presets" / "presets.qsf");

    auto* text = static_cast<TextDialog*>(window->commandDialogs()[2]);
    // The text dialog's preset list is found by its object name "1033". Its first entry is the
    // project's preset, converted back to UTF-8.
    auto* textPresets = text->findChild<QComboBox*>(QStringLiteral("1033"));
    ASSERT_NE(textPresets, nullptr);
    EXPECT_EQ(textPresets->itemText(0), QStringLiteral("語り"));
    const std::vector<story::TextPreset>& repaired = window->projectData().project.choicePresets;
    ASSERT_EQ(repaired.size(), 1u);
    EXPECT_EQ(repaired[0].name, story::utf8ToCp932("初期設定").text);
    EXPECT_EQ(repaired[0].size, 33);
}

TEST_F(MainWindowTest, AProjectThatCannotBeReadLeavesTheEditorAsItWas) {
    // A three-byte file cannot be read as a project. The size and the page stay at their start
    // values (640 x 480, page 100), and the menu still works.
    start.write("broken/broken.qsf", std::string("\xFF\x00\x01", 3));
    window->openProjectFile(start.path() / "broken" / "broken.qsf");
    EXPECT_EQ(window->centralWidget()->size(), QSize(640, 480));
    EXPECT_EQ(window->pageMap().currentPage(), 100);
    menuAction(*window->menuBar(), kMenuVersion)->trigger();
    EXPECT_EQ(boxes.texts().back(), "Corvane ver 1.23") << "the editor still answers";
}

}  // namespace
}  // namespace editor::testing

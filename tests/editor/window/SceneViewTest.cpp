// The page map on the offscreen platform: its pixels, the mouse on its labels, the rename
// through the name dialog, its scroll bars, and its notification reaching the main window,
// which links the pages on disk.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QScrollBar>
#include <QTest>

#include "editor/MyWindow.h"
#include "editor/SceneView.h"
#include "editor/core/ProjectData.h"
#include "story/PageFile.h"
#include "story/ProjectFile.h"
#include "tests/editor/dialogs/DialogFixture.h"
#include "tests/support/TempFolder.h"

namespace editor::testing {
namespace {

namespace fs = std::filesystem;

// What the main window would read during one notification.
struct Notice {
    // These are copied from the view at the moment of the notification; action and dropPage are
    // already reset to 0 after it (see 803).
    std::int32_t action, current, pressed, drop;
    bool operator==(const Notice&) const = default;
};

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The colour of most pixels in the box: the paper of a label under its digits.
QColor paperOf(const QImage& image, QRect box) {
    // Pixels are counted inside the box, bottom and right edges included. max_element returns the
    // first of any equal counts, so ties go to the smallest QRgb value.
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) ++counts[image.pixel(x, y)];
    return QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                  })->first);
}

class SceneViewTest : public DialogTest {
protected:
    // The fixture's 25 pages, 100 to 124, are table entries 0 to 24, so entry i is page 100 + i.
    SceneViewTest() {
        data.project.pages.clear();
        for (int number = 100; number < 125; ++number)
            data.project.pages.push_back(story::newPageEntry(number));
        view = std::make_unique<SceneView>(data, 640);
        view->resize(400, 480);
        view->show();
        // Each notification appends one Notice, so the tests check both how many notifications
        // came and what they carried.
        QObject::connect(view.get(), &SceneView::notify, [this] {
            notices.push_back(
                {view->action, view->currentPage(), view->pressedPage(), view->dropPage});
        });
    }

    // A point inside the label of table entry `index`.
    QPoint label(int index) const {
        const MapPoint at = view->layout().labelPosition(index);
        // The point is 4 pixels into the label from its top-left corner, inside the 20 x 14 label.
        return {at.x + 4, at.y + 4};
    }

    void drag(QPoint from, QPoint to) {
        // One move between press and release is enough for the view to treat this as a drag.
        QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(view.get(), to);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, to);
    }

    ProjectData data;
    std::unique_ptr<SceneView> view;
    std::vector<Notice> notices;
};

TEST_F(SceneViewTest, CurrentPageIsRedOthersDarkBlueUnderAGreenTitle) {
    // Page 113 is entry 13, drawn red; entry 12 is another page, drawn dark blue.
    view->setCurrentPage(113);
    const QImage map = view->grab().toImage();
    const MapPoint current = view->layout().labelPosition(13);
    const MapPoint other = view->layout().labelPosition(12);
    EXPECT_EQ(paperOf(map, QRect(current.x, current.y, 20, 14)), QColor(Qt::red));
    EXPECT_EQ(paperOf(map, QRect(other.x, other.y, 20, 14)), QColor(0, 0, 0x7D));
    EXPECT_EQ(paperOf(map, QRect(0, 0, 100, 20)), QColor(0, 0x7D, 0)) << "the title line";
    int white = 0;
    // The white digits take more than 10 of the label's 280 pixels.
    for (int x = current.x; x < current.x + 20; ++x)
        for (int y = current.y; y < current.y + 14; ++y) white += map.pixelColor(x, y) == Qt::white;
    EXPECT_GT(white, 10) << "the number in white";
    EXPECT_EQ(map.pixelColor(5, 100), QColor(Qt::white));
}

TEST_F(SceneViewTest, LinksAreDrawnThickFromThePressedPage) {
    data.project.pages[0].linkCount = 1;
    data.project.pages[0].links[0] = 101;  // straight down from (40, 40) to (40, 80)
    data.project.pages[2].linkCount = 2;
    data.project.pages[2].links[1] = 103;  // a choice, (40, 120) to (40, 160)
    QImage map = view->grab().toImage();
    // Without a press the link is drawn one pixel wide, so the pixel beside it stays white.
    EXPECT_EQ(map.pixelColor(41, 60), QColor(Qt::white)) << "a dotted line is one pixel wide";
    QTest::mousePress(view.get(), Qt::LeftButton, {}, label(0));
    map = view->grab().toImage();
    // While page 100 is pressed, its link covers both x 39 and x 41, so it is drawn thick.
    EXPECT_EQ(map.pixelColor(41, 60), QColor(Qt::black));
    EXPECT_EQ(map.pixelColor(39, 60), QColor(Qt::black));
    int red = 0;
    // A dotted red line gives between 5 and 30 red pixels over these 30 rows.
    for (int y = 125; y < 155; ++y) red += map.pixelColor(40, y) == QColor(Qt::red);
    EXPECT_GT(red, 5) << "the choice, dotted red";
    EXPECT_LT(red, 30);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, label(0));
}

TEST_F(SceneViewTest, DraggingOneLabelOntoAnotherNotifiesTheLink) {
    drag(label(4), label(10));
    // Entry 4 dropped on entry 10 notifies action 101 with current page 100, pressed page 104 and
    // drop page 110.
    EXPECT_EQ(notices, (std::vector<Notice>{{101, 100, 104, 110}}));
    EXPECT_EQ(view->action, 0);
    EXPECT_EQ(view->dropPage, 0);

    notices.clear();
    drag(label(4), label(4));
    EXPECT_TRUE(notices.empty()) << "dropped on itself";
    // (5, 100) lies outside every label, and the pressed page stays 0 there.
    drag(QPoint(5, 100), label(10));
    EXPECT_TRUE(notices.empty()) << "a press outside the labels links nothing";
    EXPECT_EQ(view->pressedPage(), 0);
}

TEST_F(SceneViewTest, DoubleClickGoesToThePage) {
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(5, 100));
    EXPECT_TRUE(notices.empty());
    // Entry 24 is page 124. It becomes the current page, and the notification carries action 100.
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, label(24));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].action, 100);
    EXPECT_EQ(notices[0].current, 124);
    EXPECT_EQ(view->currentPage(), 124);
    EXPECT_EQ(view->action, 0);
}

TEST_F(SceneViewTest, HoverShowsThePageNameInYellowAndTheHand) {
    data.project.pages[3].name = "\x83\x79\x81\x5B\x83\x57";  // "ページ" in CP932
    // The first move only brings the pointer into the window.
    QTest::mouseMove(view.get(), QPoint(5, 100));
    QTest::mouseMove(view.get(), label(3));
    EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);
    QImage map = view->grab().toImage();
    int yellow = 0;
    // The name is drawn in yellow in the title area, so over 20 yellow pixels appear in its
    // top-left 60 x 20.
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 20; ++y) yellow += map.pixelColor(x, y) == QColor(Qt::yellow);
    EXPECT_GT(yellow, 20);
    QTest::mouseMove(view.get(), QPoint(5, 100));
    EXPECT_NE(view->cursor().shape(), Qt::PointingHandCursor);
    map = view->grab().toImage();
    // Once the pointer leaves, the title area is again mostly green.
    EXPECT_EQ(paperOf(map, QRect(0, 0, 100, 20)), QColor(0, 0x7D, 0));
}

TEST_F(SceneViewTest, RightClickRenamesThroughTheNameDialog) {
    const std::string longest(32, 'a');
    // The queued answers are used in order, one per right-click on a label.
    dialogs.answer(longest);
    dialogs.answer(std::string(33, 'b'));
    dialogs.cancel();
    QTest::mouseClick(view.get(), Qt::RightButton, {}, label(5));
    // A 32-byte name is kept whole.
    EXPECT_EQ(data.project.pages[5].name, longest);
    QTest::mouseClick(view.get(), Qt::RightButton, {}, label(6));
    EXPECT_EQ(data.project.pages[6].name, std::string(32, 'b')) << "kept to 32 bytes";
    QTest::mouseClick(view.get(), Qt::RightButton, {}, label(7));
    // After a cancel the name stays "107", the page's number.
    EXPECT_EQ(data.project.pages[7].name, "107");
    QTest::mouseClick(view.get(), Qt::RightButton, {}, QPoint(5, 100));
    // The right-click on empty space opens no dialog, so only three dialogs ran.
    EXPECT_EQ(dialogs.dialogsRun(), (std::vector<std::string>{"name", "name", "name"}));
}

TEST_F(SceneViewTest, ScrollBarsFollowTheirCodesAndResetWithTheSize) {
    // Pages 100 to 999 make 900 entries; the layout puts 10 to a column, so there are 90 columns
    // and the last position is 89.
    for (int number = 125; number < 1000; ++number)
        data.project.pages.push_back(story::newPageEntry(number));
    view->resetScrollBars();
    QScrollBar& bar = view->horizontalBar();
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // A single step and a page step together move the bar to 2.
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(view->layout().horizontalBar().position, 2);
    EXPECT_EQ(bar.value(), 2);
    // With two columns scrolled away, entry 20, in column 2, is drawn at x 30, the first column's
    // place.
    EXPECT_EQ(view->layout().labelPosition(20).x, 30);
    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(view->layout().horizontalBar().position, 89);
    EXPECT_EQ(bar.value(), 89) << "900 pages: 90 columns";
    view->verticalBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One vertical step moves the map down by 40 pixels.
    EXPECT_EQ(view->layout().verticalOffset(), 40);
    view->scroll(true, kScrollTop);
    EXPECT_EQ(bar.value(), 0);

    view->scroll(true, kScrollLineDown);
    // Resizing returns both offsets to 0 and recomputes the page as (client width - 10) / 60; for
    // example, a 490-pixel client gives 8.
    view->resize(500, 300);
    EXPECT_EQ(view->layout().horizontalOffset(), 0);
    EXPECT_EQ(view->layout().verticalOffset(), 0);
    EXPECT_EQ(view->layout().horizontalBar().page, (view->clientSize().width() - 10) / 60);
}

TEST_F(SceneViewTest, DraggingPastTheEdgeScrollsTheMap) {
    for (int number = 125; number < 300; ++number)
        data.project.pages.push_back(story::newPageEntry(number));
    view->resetScrollBars();
    QTest::mousePress(view.get(), Qt::LeftButton, {}, label(4));
    // Each move past the right edge while pressing scrolls by one column, so two moves give
    // position 2.
    QTest::mouseMove(view.get(), QPoint(view->clientSize().width() + 20, 60));
    QTest::mouseMove(view.get(), QPoint(view->clientSize().width() + 25, 60));
    EXPECT_EQ(view->layout().horizontalBar().position, 2);
    EXPECT_EQ(view->horizontalBar().value(), 2);
    // The drop point is taken after scrolling, so it lands on entry 90, page 190, while the
    // pressed page is still 104.
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, label(90));
    EXPECT_EQ(notices, (std::vector<Notice>{{101, 100, 104, 190}}));
}

class PageMapLinkTest : public DialogTest {
protected:
    // The window is built inside the test, after the project files exist in the folder.
    PageMapLinkTest() : previousFolder_(fs::current_path()) { fs::current_path(start.path()); }
    ~PageMapLinkTest() override {
        window.reset();
        fs::current_path(previousFolder_);
    }

    test_support::TempFolder start;
    std::unique_ptr<TMyWindow> window;

private:
    fs::path previousFolder_;
};

TEST_F(PageMapLinkTest, ADragOnTheMapLinksThePagesOnDiskAndADoubleClickOpensAPage) {
    story::Project project;
    project.name = "story";
    project.width = 320;
    project.height = 240;
    for (int number = 100; number < 104; ++number)
        project.pages.push_back(story::newPageEntry(number));
    project.variables = {{0, "v"}};
    fs::create_directories(start.path() / "story" / "img");
    ASSERT_TRUE(story::writeProject(start.path() / "story", project, {}));
    // 1.dat holds the blocks of pages 100, 101 and 102, each a number line followed by its script
    // line.
    start.write("story/dat/1.dat", "100\r\nSleep,10\r\n101\r\nSleep,20\r\n102\r\nSleep,30\r\n");
    window = std::make_unique<TMyWindow>();
    window->show();
    window->openProjectFile(start.path() / "story" / "story.qsf");
    SceneView& map = window->pageMap();
    const auto label = [&map](int index) {
        const MapPoint at = map.layout().labelPosition(index);
        return QPoint(at.x + 4, at.y + 4);
    };

    // Dragging entry 1 onto entry 2 links page 101 to page 102.
    QTest::mousePress(&map, Qt::LeftButton, {}, label(1));
    QTest::mouseMove(&map, label(2));
    QTest::mouseRelease(&map, Qt::LeftButton, {}, label(2));

    // "Next,102,0" is added at the end of page 101's block in 1.dat.
    EXPECT_EQ(fileBytes(start.path() / "story/dat/1.dat"),
              "100\r\nSleep,10\r\n101\r\nSleep,20\r\nNext,102,0\r\n102\r\nSleep,30\r\n");
    story::Project saved;
    // The link is also saved in the project file, as page 101's first and only link.
    ASSERT_EQ(story::readProject(start.path() / "story", "story", saved, {}, {}).status,
              story::ProjectReadStatus::Read);
    EXPECT_EQ(saved.pages[1].links[0], 102);
    EXPECT_EQ(saved.pages[1].linkCount, 1);

    // A double-click on entry 1 makes page 101 current and loads its block's lines, followed by
    // the trailing " ".
    QTest::mouseDClick(&map, Qt::LeftButton, {}, label(1));
    EXPECT_EQ(window->projectData().currentPageNumber(), 101);
    EXPECT_EQ(map.currentPage(), 101);
    EXPECT_EQ(window->projectData().lines,
              (std::vector<std::string>{"Sleep,20", "Next,102,0", " "}));
}

}  // namespace
}  // namespace editor::testing

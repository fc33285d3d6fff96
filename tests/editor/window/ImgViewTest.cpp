// The image browser window on the offscreen platform: thumbnails painted as they arrive, the
// clicks, the scroll bar, resizing and the messages of pictures that fail.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "editor/ImgView.h"
#include "tests/editor/core/BrowserPictures.h"
#include "tests/editor/dialogs/DialogFixture.h"
#include "tests/support/TempFolder.h"

namespace editor::testing {
namespace {

namespace fs = std::filesystem;

class ImgViewTest : public DialogTest {
protected:
    ImgViewTest() : previousFolder_(fs::current_path()) {
        fs::current_path(folder.path());
        fs::create_directory("img");
    }
    ~ImgViewTest() override {
        view.reset();
        fs::current_path(previousFolder_);
    }

    // Makes the window at its first size and waits until every thumbnail was painted.
    void open() {
        view = std::make_unique<ImgView>();
        view->show();
        waitForThumbnails();
    }
    void waitForThumbnails() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->browser().thumbnailsFinished(); }, 10000));
        QCoreApplication::processEvents();
    }
    QRgb pixel(int x, int y) { return view->grab().toImage().pixel(x, y); }
    void click(Qt::MouseButton button, int x, int y) {
        QTest::mouseClick(view.get(), button, Qt::NoModifier, QPoint(x, y));
    }

    test_support::TempFolder folder;
    std::unique_ptr<ImgView> view;

private:
    fs::path previousFolder_;
};

std::uint32_t Red(int, int) { return 0xFF0000; }
std::uint32_t Green(int, int) { return 0x00FF00; }

TEST_F(ImgViewTest, PaintsThumbnailsWithTheSelectionHighlight) {
    WriteJpegPicture("img/first.jpg", 640, 480, Red);
    WritePngPicture("img/second.png", 300, 600, Green);
    open();
    view->resize(250 + view->scrollBar().sizeHint().width(), 350);
    QCoreApplication::processEvents();
    ASSERT_EQ(view->browser().geometry().columns(), 2);
    EXPECT_EQ(pixel(15, 15), qRgb(0, 0, 255));  // highlight of file 0
    EXPECT_GT(qRed(pixel(70, 60)), 240);        // first.jpg: red, 100 x 75
    EXPECT_LT(qGreen(pixel(70, 60)), 20);
    EXPECT_EQ(pixel(70, 100), qRgb(255, 255, 255));  // below its 75 rows: white
    EXPECT_EQ(pixel(160, 60), qRgb(0, 255, 0));      // second.png: green, 50 x 100
    EXPECT_EQ(pixel(200, 60), qRgb(255, 255, 255));  // right of its 50 columns: white
    EXPECT_EQ(pixel(135, 15), qRgb(255, 255, 255));  // no highlight around file 1
}

TEST_F(ImgViewTest, EveryLeftClickNotifiesAndOnlyAHitSelects) {
    for (const char* name : {"img/a1.bmp", "img/a2.bmp", "img/a3.bmp"}) {
        WriteBmpPicture(name, 8, 8, Red);
    }
    open();
    view->resize(250 + view->scrollBar().sizeHint().width(), 350);
    QSignalSpy notified(view.get(), &ImgView::notify);
    click(Qt::LeftButton, 140, 50);  // the left edge of a2.bmp's thumbnail
    EXPECT_EQ(notified.count(), 1);
    EXPECT_EQ(view->selectedName(), "a1.bmp");
    click(Qt::LeftButton, 141, 50);
    EXPECT_EQ(notified.count(), 2);
    EXPECT_EQ(view->selectedName(), "a2.bmp");
    EXPECT_EQ(view->browser().selectedIndex(), 1);
    EXPECT_EQ(pixel(135, 15), qRgb(0, 0, 255));

    WriteBmpPicture("img/a0.bmp", 8, 8, Red);
    click(Qt::RightButton, 50, 50);  // rescan: a new first name, the same highlighted index
    EXPECT_EQ(notified.count(), 2);
    EXPECT_EQ(view->fileNames(),
              (std::vector<std::string>{"a0.bmp", "a1.bmp", "a2.bmp", "a3.bmp"}));
    EXPECT_EQ(view->selectedName(), "a0.bmp");
    EXPECT_EQ(view->browser().selectedIndex(), 1);
    EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(ImgViewTest, ScrollBarMovesByRowsAndResizingGoesBackToTheTop) {
    for (int i = 0; i < 9; ++i) WriteBmpPicture("img/pic" + std::to_string(i) + ".bmp", 8, 8, Red);
    open();
    view->resize(250 + view->scrollBar().sizeHint().width(), 240);
    QCoreApplication::processEvents();
    QScrollBar& bar = view->scrollBar();
    EXPECT_TRUE(bar.isEnabled());
    EXPECT_EQ(bar.maximum(), 3);  // rows 0 to 4, two of them in the page
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(view->browser().geometry().firstRow(), 1);
    EXPECT_EQ(bar.value(), 1);
    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(view->browser().geometry().firstRow(), 3);
    EXPECT_EQ(bar.value(), 3);
    click(Qt::LeftButton, 21, 141);  // visible row 1 is grid row 4: file 8
    EXPECT_EQ(view->selectedName(), "pic8.bmp");

    view->resize(400 + bar.sizeHint().width(), 240);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->browser().geometry().firstRow(), 0);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.maximum(), 2);  // three columns: rows 0 to 3
}

TEST_F(ImgViewTest, PicturesThatFailShowTheirMessageOnceAndStayWhite) {
    WritePngPicture("img/whole.png", 64, 64, Red);
    const std::string png = folder.read("img/whole.png");
    folder.write("img/cut.png", png.substr(0, png.size() / 2));
    folder.write("img/bad.jpg", std::string("\xFF\xD8\xFF\xDB", 4) + std::string(100, '\x22'));
    open();
    for (int repaint = 0; repaint < 3; ++repaint) {
        view->repaint();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"Miss Load!!", "Miss Load!!"}));
    EXPECT_EQ(pixel(70, 70), qRgb(255, 255, 255));  // bad.jpg, the first, stays white
}

}  // namespace
}  // namespace editor::testing

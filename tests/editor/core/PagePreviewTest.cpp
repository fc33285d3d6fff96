/*
 * Exercises PagePreview, which composes a page's Image, Over, Text and Select lines into picture
 * slots and shows them on a window canvas. The fixture gives each test a temporary folder with a
 * grey background BMP, an in-memory canvas of kWidth x kHeight and a ProjectData of the same size,
 * and it records every message the preview reports. Tests fill the page with setPage, call
 * RenderPage or RedrawPreview, and then read pixels either from the display slot with shown() or
 * from the window with canvas.pixelColor(). Frames are drawn only on the canvas, and the picture
 * being placed goes only into the display slot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/core/PagePreview.h"
#include "tests/support/TempFolder.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

// Colours as ColorRef values; grey, magenta and white read the same in either byte order.
constexpr surface::ColorRef kGrey = 0x808080;
constexpr surface::ColorRef kGreen = 0x00FF00;
constexpr surface::ColorRef kMagenta = 0xFF00FF;
constexpr surface::ColorRef kWhite = 0xFFFFFF;
// Project, preview and canvas all share this size, so slot and canvas coordinates match.
constexpr std::int32_t kWidth = 120;
constexpr std::int32_t kHeight = 140;

// Reads three bytes at the slot's pixel offset and packs them in reverse, byte 2 into the low byte
// and byte 0 into the high byte, so the result compares directly with ColorRef constants.
surface::ColorRef pixelOf(const surface::Slot& slot, int x, int y) {
    const std::int64_t at = surface::Surface::PixelOffset(slot.stride, slot.height, x, y);
    const auto* p = slot.bits.data() + at;
    return p[2] | (p[1] << 8) | (p[0] << 16);
}

// Writes a width x height BMP of one colour into img, its top-left pixel `corner`.
void writePicture(const fs::path& folder, const std::string& name, int width, int height,
                  surface::ColorRef colour, surface::ColorRef corner) {
    surface::Surface pictures;
    // Two slots: slot 0 holds the picture and slot 1 is a 1 x 1 pixel of the corner colour.
    pictures.Init(nullptr, 2);
    pictures.Create(0, width, height, colour);
    pictures.Create(1, 1, 1, corner);
    // Copies the single corner pixel from slot 1 to (0, 0) of slot 0, so only the top-left pixel
    // differs; the overlay tests rely on this pixel as the picture's key colour.
    pictures.CopySlot(0, 0, 0, 1, 1, 1, 0, 0, surface::SRCCOPY);
    fs::create_directories(folder / "img");
    ASSERT_TRUE(pictures.SaveBmp(0, (folder / "img" / name).string().c_str()));
}

// Builds a block that matches kText's box, 60 x 100 at (10, 20) with white text; a fill of -1
// means the box is not filled.
story::TextBlock box(story::BlockState state, std::int32_t size, std::int32_t fill) {
    story::TextBlock block;
    block.state = state;
    block.box.x = 10;
    block.box.y = 20;
    block.box.w = 60;
    block.box.h = 100;
    block.box.size = size;
    block.box.red = block.box.green = block.box.blue = 255;
    block.box.fill = fill;
    return block;
}

class PagePreviewTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so canvas and messages already exist when preview
    // takes &canvas and the callback capturing this. The callback ignores the caption.
    PagePreviewTest()
        : canvas(kWidth, kHeight),
          preview(&canvas, [this](const std::string& text, const std::string&) {
              messages.push_back(text);
          }) {
        data.project.width = kWidth;
        data.project.height = kHeight;
        preview.resize(kWidth, kHeight);
        // Every test starts with a full-size grey picture, img/grey.bmp, which kBackground draws.
        writePicture(folder.path(), "grey.bmp", kWidth, kHeight, kGrey, kGrey);
    }

    // The page's lines, and the block for each Text or Select line in order.
    void setPage(const std::vector<std::string>& lines,
                 const std::vector<story::TextBlock>& blocks) {
        data.lines = lines;
        // Keeps the editor's layout: a page always ends with a blank " " line and one spare
        // default block, as a fresh ProjectData does.
        data.lines.emplace_back(" ");
        // Lines without a box keep -1; the loop below sets only Text and Select lines.
        data.blockIndices.assign(data.lines.size(), -1);
        data.blocks = blocks;
        data.blocks.emplace_back();
        std::int32_t next = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const story::CommandKind kind = story::commandKindOf(lines[i]);
            if (kind == story::CommandKind::Text || kind == story::CommandKind::Select) {
                data.blockIndices[i] = next++;
            }
        }
    }
    // Reads the composed display slot, not the window, so frames drawn on the canvas never show
    // here.
    surface::ColorRef shown(int x, int y) const {
        return pixelOf(preview.pictures().slot(PagePreview::DisplaySlot), x, y);
    }
    void render(const PreviewView& view = {}) { preview.RenderPage(data, folder.path(), view); }

    test_support::TempFolder folder;
    std::vector<std::string> messages;  // what the preview reported
    surface::MemoryCanvas canvas;
    PagePreview preview;
    ProjectData data;
};

const std::string kText = "Text,1,10,20,60,100,20,255,255,255,-1,0,0,0";
// The blank after the file name belongs to the line as written;
// TheImageLinesBlankDoesNotHideItsPicture checks that it still draws.
const std::string kBackground = "Image,grey.bmp ,0,0,0,0";

struct FillCase {
    const char* name;
    std::int32_t size;
    std::int32_t fill;
    surface::ColorRef inside;  // a corner of the box afterwards
};

class TextFillTest : public PagePreviewTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(TextFillTest, TheBoxIsFilledOnlyWhenItIsDrawnWithAFill) {
    setPage({kBackground, kText}, {box(story::BlockState::Text, GetParam().size, GetParam().fill)});
    render();
    // (10, 20) and (69, 119) are the box's first and last pixels, since x runs 10..69 and y runs
    // 20..119; (70, 119) is one pixel to the right, outside the box.
    EXPECT_EQ(shown(10, 20), GetParam().inside);
    EXPECT_EQ(shown(69, 119), GetParam().inside);
    EXPECT_EQ(shown(70, 119), kGrey);
}

// Each case name also serves as the test-name suffix; size 8 draws no fill even though a fill
// colour is given.
INSTANTIATE_TEST_SUITE_P(Cases, TextFillTest,
                         ::testing::Values(FillCase{"SizeEightDrawsNothing", 8, 0x00FF00, kGrey},
                                           FillCase{"NoFillShowsThePicture", 20, -1, kGrey},
                                           FillCase{"FillColourFirst", 20, 0x00FF00, kGreen}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PagePreviewTest, LinesOfSizeTwentyLieTwentyFivePixelsApartWhileTheyFit) {
    story::TextBlock block = box(story::BlockState::Text, 20, -1);
    block.box.count = 5;
    for (std::size_t l = 0; l < 5; ++l) {
        block.lines[l] = "\x81\xa1";  // ■, a full square
    }
    setPage({kText}, {block});
    render();
    // Counts rows in a 25-row band from top that have a white pixel in x 10..29, the width of one
    // size-20 glyph; a full square should light more than ten of them.
    const auto whiteRowsFrom = [this](int top) {
        int rows = 0;
        for (int y = top; y < top + 25 && y < kHeight; ++y) {
            for (int x = 10; x < 30; ++x) {
                if (shown(x, y) == kWhite) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    // Line l starts at 20 + 25 l: 20, 45, 70, 95 for the four lines that are drawn.
    for (int line = 0; line < 4; ++line) {
        EXPECT_GT(whiteRowsFrom(20 + 25 * line), 10) << line;
    }
    EXPECT_EQ(whiteRowsFrom(20 + 25 * 4), 0);  // (4 + 1) x 20 is not below 100
    // The page has no background, so the gap between glyphs stays black.
    EXPECT_EQ(shown(15, 20 + 21), 0u);         // black between lines 0 and 1
}

// Line order decides what covers what: an Image line after the Text paints over both the box and
// its fill.
TEST_F(PagePreviewTest, ABackgroundAfterATextHidesItsBox) {
    setPage({kText, kBackground}, {box(story::BlockState::Text, 20, 0x00FF00)});
    render();
    EXPECT_EQ(shown(10, 20), kGrey);
    // (8, 18) is two pixels above and to the left of the box, where a frame would lie.
    EXPECT_EQ(canvas.pixelColor(8, 18), kGrey);  // no frame either
    EXPECT_EQ(data.lines[0], kText);             // the line stays in the script

    setPage({kBackground, kText}, {box(story::BlockState::Text, 20, 0x00FF00)});
    render();
    EXPECT_EQ(shown(10, 20), kGreen);
}

TEST_F(PagePreviewTest, FramesAreBlackInsideAndRedOrYellowOutside) {
    setPage({kText, "Select,1,101,10,20,60,100,20,255,255,255,-1,0,0"},
            {box(story::BlockState::Text, 20, -1)});
    // Inserts before the spare block so the spare stays last, and the Select line's index 1 points
    // at this LiveChoice block.
    data.blocks.insert(data.blocks.end() - 1, box(story::BlockState::LiveChoice, 20, -1));
    data.blocks[1].box.x = 80;
    data.blocks[1].box.w = 20;
    render();
    // Each frame sits two pixels outside its box with a one-pixel black gap between: (9, 19) is
    // black and (8, 18) is the frame, and on the right (70, y) is black and (71, y) is the frame.
    EXPECT_EQ(canvas.pixelColor(9, 19), 0u);
    EXPECT_EQ(canvas.pixelColor(8, 18), kTextFrameColour);
    EXPECT_EQ(canvas.pixelColor(71, 60), kTextFrameColour);
    EXPECT_EQ(canvas.pixelColor(79, 60), 0u);
    EXPECT_EQ(canvas.pixelColor(78, 60), kChoiceFrameColour);
    EXPECT_EQ(canvas.pixelColor(101, 121), kChoiceFrameColour);
    EXPECT_EQ(shown(8, 18), 0u) << "frames are on the window, not in the slot";
}

TEST_F(PagePreviewTest, DraggingDrawsFramesButNoText) {
    setPage({kBackground, kText}, {box(story::BlockState::Text, 20, 0x00FF00)});
    // A Place drag: frames are still drawn on the canvas, but the box's text and fill are left out
    // of the slot.
    render({-1, DragMode::Place, -1, 0xFFFFFFFFu});
    EXPECT_EQ(shown(10, 20), kGrey);
    EXPECT_EQ(canvas.pixelColor(8, 18), kTextFrameColour);
}

// Three copies of a 4 x 4 white mark whose corner is magenta. Key -33554432 (0xFE000000) takes the
// key from the picture's corner, while -16777216 (0xFF000000) uses no key.
TEST_F(PagePreviewTest, OverlaysUseTheirKeyAndAlpha) {
    writePicture(folder.path(), "mark.bmp", 4, 4, kWhite, kMagenta);
    setPage({kBackground, "Over,mark.bmp,10,10,-33554432,-1,0",
             "Over,mark.bmp,20,10,-16777216,-1,0", "Over,mark.bmp,30,10,-16777216,128,0"},
            {});
    render();
    EXPECT_EQ(shown(10, 10), kGrey);  // the key colour is left out
    EXPECT_EQ(shown(11, 10), kWhite);
    EXPECT_EQ(shown(20, 10), kMagenta);
    // 48896 / 255 truncates to 191, which is 0xBF in each channel.
    EXPECT_EQ(shown(31, 10), 0xBFBFBFu);  // (128 x 127 + 255 x 128) / 255
}

// loadPicture must come before RedrawPreview; the picture is drawn at data.previewX/previewY.
TEST_F(PagePreviewTest, ThePictureBeingPlacedIsDrawnOnlyForPictureRequests) {
    setPage({kBackground}, {});
    render();
    writePicture(folder.path(), "mark.bmp", 4, 4, kWhite, kMagenta);
    preview.loadPicture(folder.path(), "mark.bmp");
    data.previewX = 50;
    data.previewY = 60;
    // With 2 as the first view value the placed picture is not drawn, so (51, 61) stays grey.
    preview.RedrawPreview(data, {2, DragMode::None, -1, 0xFFFFFFFFu});
    EXPECT_EQ(shown(51, 61), kGrey);
    // With 1 and KeyFromPicture the mark is drawn at (50, 60); its magenta corner is keyed out, so
    // (50, 60) shows grey and (51, 61) shows white.
    preview.RedrawPreview(data, {1, DragMode::None, -1, surface::KeyFromPicture});
    EXPECT_EQ(shown(50, 60), kGrey);
    EXPECT_EQ(shown(51, 61), kWhite);
    EXPECT_EQ(canvas.pixelColor(51, 61), kWhite);
    // The base slot keeps the composed page without the placed picture, so RedrawPreview can draw
    // over it again.
    EXPECT_EQ(pixelOf(preview.pictures().slot(PagePreview::BaseSlot), 51, 61), kGrey);
}

TEST_F(PagePreviewTest, AnUnchangedPictureComesFromTheCacheAndAChangedOneIsReadAgain) {
    setPage({kBackground}, {});
    render();
    // One entry, for grey.bmp.
    EXPECT_EQ(preview.cache().size(), 1u);
    render();
    EXPECT_EQ(shown(5, 5), kGrey);

    const fs::path file = folder.path() / "img/grey.bmp";
    const auto time = fs::last_write_time(file);
    writePicture(folder.path(), "grey.bmp", kWidth, kHeight, kGreen, kGreen);
    // The write time is pushed a second ahead so the change is seen even when the rewrite lands on
    // the same file time.
    fs::last_write_time(file, time + std::chrono::seconds(1));
    render();
    EXPECT_EQ(shown(5, 5), kGreen);
    // The changed file replaces its entry rather than adding one.
    EXPECT_EQ(preview.cache().size(), 1u);

    // A moved picture is composed again from the kept picture.
    setPage({"Image,grey.bmp ,10,0,0,0"}, {});
    render();
    EXPECT_EQ(shown(5, 5), 0u);
    EXPECT_EQ(shown(15, 5), kGreen);

    // A vanished file is no longer drawn; the picture is composed without it.
    fs::remove(file);
    // After the file is removed its line draws nothing, so the slot stays black at (15, 5).
    render();
    EXPECT_EQ(shown(15, 5), 0u);
}

// New pictures are decoded on two threads before the page is composed; the page looks as if
// each line had read its own picture, and a file that cannot be read is reported once.
TEST_F(PagePreviewTest, APageOfNewPicturesIsComposedInOrderAndABrokenOneReportedOnce) {
    // Four 8 x 8 marks at x = 0, 4, 8 and 12 overlap by half. Pixel (4i + 1, 1) shows colour i
    // only if the marks are drawn in line order, because mark i + 1 starts at 4i + 4.
    const surface::ColorRef colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
    folder.write("img/broken.bmp", "BM broken");
    std::vector<std::string> lines = {kBackground, "Over,broken.bmp,0,0,-16777216,-1,0"};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "mark" + std::to_string(i) + ".bmp";
        // Corner and body share one colour, so the marks' no-key lines draw them solid.
        writePicture(folder.path(), name, 8, 8, colours[i], colours[i]);
        lines.push_back("Over," + name + "," + std::to_string(4 * i) + ",0,-16777216,-1,0");
    }
    setPage(lines, {});
    preview.RenderPage(data, folder.path(), {});

    const surface::Slot& shownSlot = preview.pictures().slot(PagePreview::DisplaySlot);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pixelOf(shownSlot, 4 * i + 1, 1), colours[i]) << i;
    // The last mark ends at x = 19, so x = 40 shows the background.
    EXPECT_EQ(pixelOf(shownSlot, 40, 1), kGrey);
    EXPECT_EQ(messages.size(), 1u);
    // grey.bmp and the four marks; the broken file gets no entry.
    EXPECT_EQ(preview.cache().size(), 5u);
}

// The page's last picture is read again for the picture slot after the page is composed; a
// broken one is still reported once.
TEST_F(PagePreviewTest, ABrokenLastPictureIsReportedOnce) {
    folder.write("img/broken.bmp", "BM broken");
    setPage({kBackground, "Over,broken.bmp,0,0,-16777216,-1,0"}, {});
    // The broken picture is read once to compose the page and again as the last picture; only one
    // message may come of both reads.
    preview.RenderPage(data, folder.path(), {});
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PagePreviewTest, TheImageLinesBlankDoesNotHideItsPicture) {
    setPage({"Image,grey.bmp ,10,0,0,0"}, {});
    render();
    // The picture starts at x = 10, so column 9 stays black.
    EXPECT_EQ(shown(9, 5), 0u);
    EXPECT_EQ(shown(10, 5), kGrey);
}

TEST_F(PagePreviewTest, AGameOfNoSizeDrawsNothing) {
    data.project.width = 0;
    preview.resize(0, kHeight);
    setPage({kBackground, kText}, {box(story::BlockState::Text, 20, 0x00FF00)});
    // Even a picture request with a preview position set leaves both slots empty when the width is
    // 0.
    render({1, DragMode::None, 100, surface::KeyFromPicture});
    EXPECT_TRUE(preview.pictures().slot(PagePreview::DisplaySlot).empty());
    EXPECT_TRUE(preview.pictures().slot(PagePreview::BaseSlot).empty());
}

}  // namespace
}  // namespace editor

/*
 * Scripts the thirteen pages, 100 to 112, with the fluent PageBuilder, and builds the project that
 * lists them. Small helpers make white or yellow text boxes. The variable indices used by param
 * and sepa are shared by the page functions and by sampleProject. entryFor rebuilds each page's
 * link table from the commands the builder produced. sampleProject relies on the page order from
 * samplePages lining up with its own table of page names.
 */
#include "tools/sample_game/SamplePages.h"

#include "story/CommandLines.h"
#include "tools/sample_game/PageBuilder.h"

namespace sample_game {
namespace {

// Variables: 0 the fragments found, 1 the last road taken (1 sea, 2 town, 3 sky), 2 the
// visits to the forest.
constexpr std::int32_t kFragments = 0;
constexpr std::int32_t kRoad = 1;
constexpr std::int32_t kForestVisits = 2;

// Display methods.
enum Method : std::int32_t {
    // Values are numbered from 0, so AlphaFade is 11; these are the numbers passed as each image's
    // display method.
    Instant = 0,
    ShowLater,
    HorizontalCurtain,
    VerticalCurtain,
    BoxWipe,
    HorizontalBlind,
    VerticalBlind,
    ZoomIn,
    FadeOut,
    FadeIn,
    Mosaic,
    AlphaFade
};

// A white box, filled or not.
story::TextBox box(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                   std::int32_t size, std::int32_t font, bool filled = false) {
    // Only filled boxes get the project's text background; an unfilled box stores -1 as its fill.
    story::TextBox b;
    b.red = 255;
    b.green = 255;
    b.blue = 255;
    b.x = x;
    b.y = y;
    b.w = w;
    b.h = h;
    b.size = size;
    b.font = font;
    b.fill = filled ? kTextBackground : -1;
    return b;
}

// Takes the box by value and returns a changed copy; only the colour changes.
story::TextBox yellow(story::TextBox b) {
    b.red = 255;
    b.green = 230;
    b.blue = 120;
    return b;
}

// The name of the effect just shown, in the top-left corner.
const story::TextBox kTopLabel = yellow(box(20, 20, 330, 40, 24, 1, true));
// The same at the bottom, for the overlay pages.
const story::TextBox kBottomLabel = yellow(box(20, 420, 400, 40, 24, 1, true));
// Unfilled and smaller, placed in the bottom-right corner.
const story::TextBox kClickHint = box(460, 446, 170, 30, 16, 1);

story::PageScript title() {
    // The title page sets all three variables back to 0. The ending's choice leads back here, so
    // each play-through starts afresh.
    return PageBuilder(100)
        .param(kFragments, Assign, 0)
        .param(kRoad, Assign, 0)
        .param(kForestVisits, Assign, 0)
        .image("title.bmp", 0, 0, 0, FadeIn)
        .music("theme.mid", 0)
        .text(yellow(box(176, 150, 320, 70, 48, 0)), 0, {"星をさがす旅"})
        .text(box(230, 300, 240, 30, 18, 1), 0, {"クリックで始まります"})
        .next(101, 0)
        .script();
}

story::PageScript opening() {
    return PageBuilder(101)
        .image("sky.jpg", 0, 0, 0, HorizontalCurtain)
        .sound("chime.wav")
        .text(
            box(40, 330, 560, 110, 20, 1, true), 45,
            {"ある晴れた朝、空から小さな星が落ちてきました。",
             "星はこなごなになって、あちこちに散らばりました。", "かけらを集めに出かけましょう。"})
        .next(102, 0)
        .script();
}

story::PageScript wipes() {
    return PageBuilder(102)
        .image("forest.bmp", 0, 0, 0, VerticalCurtain)
        .text(kTopLabel, 0, {"縦カーテン"})
        .sleep(700, 0)
        .image("sea.png", 0, 0, 0, BoxWipe)
        .text(kTopLabel, 0, {"ボックス"})
        .sleep(700, 0)
        .image("town.jpg", 0, 0, 0, HorizontalBlind)
        .text(kTopLabel, 0, {"横ブラインド"})
        .sleep(700, 0)
        .image("sky.jpg", 0, 0, 0, VerticalBlind)
        .text(kTopLabel, 0, {"縦ブラインド"})
        .text(kClickHint, 0, {"（クリックで次へ）"})
        .next(103, 0)
        .script();
}

story::PageScript effects() {
    return PageBuilder(103)
        .image("forest.bmp", 0, 0, 0, ZoomIn)
        .text(kTopLabel, 0, {"ズームイン"})
        .sleep(700, 0)
        .image("sea.png", 0, 0, 0, FadeOut)
        .text(kTopLabel, 0, {"フェードアウト"})
        .sleep(700, 0)
        .image("town.jpg", 0, 0, 0, Mosaic)
        .text(kTopLabel, 0, {"モザイク"})
        .sleep(700, 0)
        .image("town.jpg", 0, 0, 1, FadeIn)
        .text(kTopLabel, 0, {"前の画面をフェードイン"})
        .sleep(700, 0)
        .image("window.jpg", 120, 90, 0, Instant)
        .text(kTopLabel, 0, {"小さな絵を重ねて表示"})
        .text(kClickHint, 0, {"（クリックで次へ）"})
        .next(104, 0)
        .script();
}

story::PageScript overlaysOne() {
    return PageBuilder(104)
        .image("sky.jpg", 0, 0, 0, ShowLater)
        .over("star.bmp", 60, 60, kKeyFromPicture, kOpaque, Instant)
        .text(kBottomLabel, 0, {"透明色（左上の色）"})
        .sleep(700, 0)
        .over("cloud.png", 400, 40, kKeyFromPicture, 160, HorizontalCurtain)
        .text(kBottomLabel, 0, {"半透明の雲・横カーテン"})
        .sleep(700, 0)
        .over("moon.png", 460, 240, kKeyFromPicture, 220, VerticalCurtain)
        .text(kBottomLabel, 0, {"月・縦カーテン"})
        .sleep(700, 0)
        .over("badge.png", 260, 200, kKeyFromPicture, kOpaque, BoxWipe)
        .text(kBottomLabel, 0, {"ボックス"})
        .sleep(700, 0)
        .over("star.bmp", 300, 50, kKeyFromPicture, 128, HorizontalBlind)
        .text(kBottomLabel, 0, {"半透明の星・横ブラインド"})
        .sleep(700, 0)
        .over("badge.png", 80, 300, kKeyFromPicture, kOpaque, ShowLater)
        .over("star.bmp", 180, 290, kKeyFromPicture, kOpaque, Instant)
        .text(kBottomLabel, 0, {"後で表示（二つ同時に）"})
        .text(kClickHint, 0, {"（クリックで次へ）"})
        .next(105, 0)
        .script();
}

story::PageScript overlaysTwo() {
    return PageBuilder(105)
        .image("forest.bmp", 0, 0, 0, Instant)
        .over("badge.png", 40, 40, kKeyFromPicture, kOpaque, VerticalBlind)
        .text(kBottomLabel, 0, {"縦ブラインド"})
        .sleep(600, 0)
        .over("star.bmp", 170, 30, kKeyFromPicture, kOpaque, ZoomIn)
        .text(kBottomLabel, 0, {"ズームイン"})
        .sleep(600, 0)
        .over("moon.png", 320, 20, kKeyFromPicture, kOpaque, FadeOut)
        .text(kBottomLabel, 0, {"フェードアウト"})
        .sleep(600, 0)
        .over("cloud.png", 420, 190, kKeyFromPicture, 100, FadeIn)
        .text(kBottomLabel, 0, {"フェードイン"})
        .sleep(600, 0)
        .over("badge.png", 500, 40, kKeyFromPicture, kOpaque, Mosaic)
        .text(kBottomLabel, 0, {"モザイク"})
        .sleep(600, 0)
        .over("star.bmp", 260, 200, kKeyFromPicture, 200, AlphaFade)
        .text(kBottomLabel, 0, {"透明度（だんだん濃く）"})
        .sleep(1200, 0)
        .next(106, 1)
        .script();
}

// The three choice boxes share size and x and are stacked 60 px apart, at y 200, 260 and 320.
story::PageScript forestChoice() {
    const story::TextBox choiceBox = box(200, 200, 240, 44, 24, 1, true);
    story::TextBox second = choiceBox;
    second.y = 260;
    story::TextBox third = choiceBox;
    third.y = 320;
    // The visit counter goes up every time the page is reached, and the text shows it through
    // #p2#, 2 being kForestVisits.
    return PageBuilder(106)
        .image("forest.bmp", 0, 0, 0, FadeIn)
        .param(kForestVisits, Add, 1)
        .text(box(40, 30, 560, 90, 22, 5, true), 0,
              {"森の入り口に着きました。どこへ行きますか？", "ここに来たのは#p2#回目です。"})
        .choice(choiceBox, 107, "　海へ行く")
        .choice(second, 108, "　町へ行く")
        .choice(third, 109, "　空を見上げる")
        .script();
}

story::PageScript sea() {
    // The three roads add 2, 1 or 3 fragments and record which road was taken in kRoad: 1, 2 or 3.
    return PageBuilder(107)
        .image("sea.png", 0, 0, 0, FadeOut)
        .sound("click.wav")
        .param(kFragments, Add, 2)
        .param(kRoad, Assign, 1)
        .over("star.bmp", 480, 60, kKeyFromPicture, kOpaque, Instant)
        .text(box(40, 340, 560, 100, 24, 2), 40,
              {"波の音がきこえます。", "砂浜で星のかけらを２つ見つけました。"})
        .next(110, 0)
        .script();
}

story::PageScript town() {
    return PageBuilder(108)
        .image("town.jpg", 0, 0, 0, Mosaic)
        .param(kFragments, Add, 1)
        .param(kRoad, Assign, 2)
        .text(box(40, 40, 560, 60, 20, 3, true), 0,
              {"町は夕暮れ。屋根の上にかけらが１つありました。"})
        .sleep(1500, 2)
        .text(box(40, 110, 560, 40, 20, 4, true), 0, {"……ひと休みしてから帰りましょう。"})
        .next(110, 0)
        .script();
}

story::PageScript skyward() {
    return PageBuilder(109)
        .image("sky.jpg", 0, 0, 0, ZoomIn)
        .param(kFragments, Add, 3)
        .param(kRoad, Assign, 3)
        .text(box(40, 40, 560, 40, 24, 6), 0, {"空はどこまでも広い。"})
        .text(box(40, 360, 560, 90, 20, 7, true), 30,
              {"雲のあいだから、かけらが３つ降ってきました。", "森へ戻りましょう。"})
        .next(-1, 0)
        .script();
}

story::PageScript count() {
    // The sepa names 112 as its jump page when kFragments is Greater than 2. One sea trip gives
    // exactly 2, so it is not enough on its own.
    return PageBuilder(110)
        .image("title.bmp", 0, 0, 0, Instant)
        .text(yellow(box(60, 180, 520, 50, 28, 1, true)), 0, {"集めたかけら：#p0#個"})
        .next(111, 0)
        .sepa(kFragments, Greater, 2, 112, 0)
        .text(box(60, 250, 520, 30, 18, 0), 0, {"（クリックで次へ）"})
        .script();
}

story::PageScript notEnough() {
    const story::TextBox memory = box(40, 410, 560, 40, 20, 1, true);
    return PageBuilder(111)
        .image("window.jpg", 120, 90, 0, FadeIn)
        .text(box(40, 20, 560, 40, 22, 1), 0, {"かけらがまだ足りません。森へ戻ります。"})
        .sepa(kRoad, Equal, 1, 0, 1)
        .sound("chime.wav")
        .text(memory, 0, {"海のかけらが青く光っています。"})
        .sepa(kRoad, Equal, 2, 0, 1)
        .text(memory, 0, {"町のかけらが赤く光っています。"})
        .next(106, 0)
        .script();
}

story::PageScript ending() {
    return PageBuilder(112)
        .image("title.bmp", 0, 0, 0, FadeIn)
        .music("theme.mid", 1)
        .sound("chime.wav")
        .over("star.bmp", 260, 120, kKeyFromPicture, kOpaque, AlphaFade)
        .text(yellow(box(60, 280, 520, 45, 28, 0)), 50, {"星のかけらがそろいました！"})
        .sleep(0, 1)
        .text(box(60, 330, 520, 40, 24, 8), 0, {"abgde W"})
        .text(box(60, 372, 520, 30, 20, 1), 0, {"おしまい　ありがとうございました"})
        .choice(box(220, 420, 200, 44, 24, 1, true), 100, "　もう一度")
        .script();
}

// The page table entry as the editor computes it from the page's script.
story::PageEntry entryFor(const story::PageScript& page, const std::string& utf8Name) {
    // Slot 0 is kept for the Next target, and choice and sepa targets fill from slot 1 on. A Next
    // to a page of 0 or less, such as -1 on page 109, leaves slot 0 at its default.
    story::PageEntry entry = story::newPageEntry(page.page);
    entry.name = cp932(utf8Name);
    int slot = 1;
    for (const story::ScriptCommand& command : page.commands) {
        if (command.kind == story::CommandKind::Next) {
            const story::NextCommand next = story::parseNext(command.line);
            if (next.page > 0) entry.links[0] = next.page;
        } else if (command.kind == story::CommandKind::Select) {
            entry.links[slot++] = story::parseSelect(command.line).target;
        } else if (command.kind == story::CommandKind::Sepa) {
            const story::SepaCommand sepa = story::parseSepa(command.line);
            // Only sepas with onlyIfTrue 0 count as links. On page 110 this puts 112 in slot 1,
            // with 111 in slot 0, giving a linkCount of 2.
            if (sepa.onlyIfTrue == 0) entry.links[slot++] = sepa.jumpPage;
        }
    }
    // linkCount counts slot 0 even when the page has no Next. A page with three choices and
    // nothing else gives 4.
    entry.linkCount = slot;
    return entry;
}

}  // namespace

std::vector<story::PageScript> samplePages() {
    return {title(), opening(), wipes(),   effects(), overlaysOne(), overlaysTwo(), forestChoice(),
            sea(),   town(),    skyward(), count(),   notEnough(),   ending()};
}

story::Project sampleProject(const std::string& cp932Name,
                             const std::vector<story::PageScript>& pages) {
    // The names are indexed by page position, so this table must have at least as many entries as
    // pages, 13 here.
    const char* names[] = {"タイトル",     "はじまり",   "切り替え１", "切り替え２", "重ね合わせ１",
                           "重ね合わせ２", "森（選択）", "海",         "町",         "空",
                           "かけらの数",   "足りない",   "おしまい"};
    story::Project project;
    project.name = cp932Name;
    project.width = kScreenWidth;
    project.height = kScreenHeight;
    project.textBackground = kTextBackground;
    for (std::size_t i = 0; i < pages.size(); ++i)
        project.pages.push_back(entryFor(pages[i], names[i]));
    // After the listed pages comes one more, blank entry numbered one past the last page, 113.
    project.pages.push_back(story::newPageEntry(pages.back().page + 1));

    // The order must match kFragments, kRoad and kForestVisits, indices 0, 1 and 2.
    project.variables = {{0, cp932("かけら")}, {0, cp932("道")}, {0, cp932("森の回数")}};
    // The position 60, 60 and star.bmp are those of the first overlay on page 104.
    project.overlayPresets.push_back({cp932("星"), 60, 60, 1, 0, 255, 0, "star.bmp"});
    // The numbers echo the opening page's narration box, 40, 330, 560, 110 at size 20, with 45.
    // The choice preset echoes the forest choice box at 200, 200, 240, 44, size 24, with its first
    // target 107.
    story::TextPreset narration{cp932("語り"), 1, 1, 255, 255, 255, 45, 20, 40, 330, 560, 110};
    story::TextPreset choice{cp932("選択肢"), 1, 1, 255, 255, 255, 107, 24, 200, 200, 240, 44};
    project.textPresets.push_back(narration);
    project.choicePresets.push_back(choice);
    return project;
}

}  // namespace sample_game

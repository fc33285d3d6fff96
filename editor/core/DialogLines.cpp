/*
 * Converts one script line to and from the command dialogs' values. loadLine finds the line's
 * kind, parses it with the story parsers and fills only that kind's values, plus the picture name
 * for image and overlay lines. For text and choice lines it turns the shared block's CP932 lines
 * into UTF-8 text. buildLine goes the other way, formatting a line from the values, the picture
 * name, the text background and a line count. cutText turns dialog text back into CP932 block
 * lines of limited length and number.
 */
#include "editor/core/DialogLines.h"

#include "story/CommandLines.h"
#include "story/Cp932.h"
#include "story/Project.h"
#include "surface/Surface.h"

namespace editor {

namespace {

using story::CommandKind;

// "音楽を止める" in CP932: the name of the music dialog's stop entry.
constexpr const char* kStopMusicName = "\x89\xb9\x8a\x79\x82\xf0\x8e\x7e\x82\xdf\x82\xe9";

// The longest text a block line holds: a 254-byte line less its leading "/,".
constexpr std::size_t kTextLineBytes = story::kMaxLineBytes - 2;

// Building writes one of these two keys; on loading, only the picture key ticks the
// transparent-colour box.
constexpr std::int32_t kKeyNoneValue = static_cast<std::int32_t>(surface::KeyNone);
constexpr std::int32_t kKeyFromPictureValue = static_cast<std::int32_t>(surface::KeyFromPicture);

// Removes trailing spaces only; leading and inner blanks stay.
std::string withoutTrailingBlanks(std::string name) {
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    return name;
}

// The block's lines as the dialog's text: each line followed by CR LF, in UTF-8. A byte
// that is no CP932 character is dropped rather than shown wrongly.
std::string blockText(const story::TextBlock& block) {
    std::string text;
    // Reads block.box.count lines, capped at kMaxTextLines.
    for (std::int32_t i = 0; i < block.box.count && i < story::kMaxTextLines; ++i) {
        const std::string& line = block.lines[static_cast<std::size_t>(i)];
        std::size_t offset = 0;
        while (offset < line.size()) {
            // Converting one character at a time, one or two bytes by characterLength, keeps a bad
            // byte from spoiling its neighbours.
            const std::size_t length = story::characterLength(line, offset);
            const story::ConversionResult utf8 = story::cp932ToUtf8(line.substr(offset, length));
            text += utf8.text;
            offset += length;
        }
        text += "\r\n";
    }
    return text;
}

void loadImage(std::string_view line, DialogValues& values, std::string& pictureName) {
    const story::ImageCommand image = story::parseImage(line);
    // The background keeps the trimmed name, while the overlay below keeps its name as parsed.
    pictureName = withoutTrailingBlanks(image.file);
    values.background.fileName = pictureName;
    values.background.x = image.x;
    values.background.y = image.y;
    values.background.keepPrevious = image.keepPrevious;
    values.background.method = image.method;
}

void loadOver(std::string_view line, DialogValues& values, std::string& pictureName) {
    const story::OverCommand over = story::parseOver(line);
    OverlayValues& v = values.overlay;
    pictureName = over.file;
    v.fileName = over.file;
    v.x = over.x;
    v.y = over.y;
    // Any key other than the picture key loads as unticked.
    v.useTransparentColour = over.key == kKeyFromPictureValue ? 1 : 0;
    // A negative alpha means no alpha: the box is unticked and the slider shows 125; for example,
    // −1 loads as useAlpha 0, alpha 125, and 80 as 1, 80.
    v.useAlpha = over.alpha < 0 ? 0 : 1;
    v.alpha = over.alpha < 0 ? 125 : over.alpha;
    v.method = over.method;
}

// The box and the text that the text and choice dialogs share.
template <typename BoxValues>
void loadBox(const story::TextBox& box, const story::TextBlock& block, BoxValues& v) {
    v.x = box.x;
    v.y = box.y;
    v.w = box.w;
    v.h = box.h;
    v.size = box.size;
    v.red = box.red;
    v.green = box.green;
    v.blue = box.blue;
    // Any fill of 0 or more ticks the box; the fill value itself is not kept, since buildLine
    // writes the current text background.
    v.fill = box.fill >= 0 ? 1 : 0;
    v.font = box.font;
    v.text = blockText(block);
}

void loadText(std::string_view line, const story::TextBlock& block, TextValues& v) {
    const story::TextCommand text = story::parseText(line);
    loadBox(text.box, block, v);
    v.speed = text.speed;
}

void loadSelect(std::string_view line, const story::TextBlock& block, ChoiceValues& v) {
    const story::SelectCommand select = story::parseSelect(line);
    loadBox(select.box, block, v);
    v.nextPage = select.target;
}

void loadNext(std::string_view line, NextValues& v) {
    const story::NextCommand next = story::parseNext(line);
    // A page below 1 means going back: the box is ticked and the page field shows the first page;
    // for example, −1 loads as goBack 1, nextPage kFirstPage, and 120 as 0, 120.
    v.goBack = next.page < 1 ? 1 : 0;
    v.nextPage = next.page < 1 ? story::kFirstPage : next.page;
    v.autoProceed = next.autoProceed;
}

void loadMid(std::string_view line, MusicValues& v) {
    const story::MidCommand mid = story::parseMid(line);
    // A stop line selects entry 0 under its fixed name; any other line leaves the index to be
    // found by file name.
    if (mid.stop == 1) {
        v.selectedIndex = kStopMusicEntry;
        v.fileName = kStopMusicName;
    } else {
        v.selectedIndex = kEntryByName;
        v.fileName = mid.file;
    }
}

void loadParam(std::string_view line, VariableValues& v) {
    const story::ParamCommand p = story::parseParam(line);
    // Assigned by position, so the order follows VariableValues: target, operation,
    // operandVariable, useNumber, number.
    v = {p.target, p.operation, p.operandVariable, p.useNumber, p.number};
}

void loadSepa(std::string_view line, BranchValues& v) {
    const story::SepaCommand p = story::parseSepa(line);
    // Positional as well; BranchValues puts number before useNumber.
    v = {p.target, p.operation, p.operandVariable, p.number, p.useNumber, p.onlyIfTrue, p.jumpPage};
}

std::int32_t fillOf(std::int32_t fillTicked, std::int32_t textBackground) {
    // An unticked box writes -1, and a ticked one writes the current text background, whatever
    // fill the line held before.
    return fillTicked != 0 ? textBackground : -1;
}

}  // namespace

CommandKind loadLine(std::string_view line, const story::TextBlock& block, DialogValues& values,
                     std::string& pictureName) {
    // Each case fills only its own kind's values; other dialogs' values, and pictureName outside
    // Image and Over, keep what they held. NotCommand changes nothing.
    const CommandKind kind = story::commandKindOf(line);
    switch (kind) {
        case CommandKind::Image:
            loadImage(line, values, pictureName);
            break;
        case CommandKind::Over:
            loadOver(line, values, pictureName);
            break;
        case CommandKind::Text:
            loadText(line, block, values.text);
            break;
        case CommandKind::Next:
            loadNext(line, values.next);
            break;
        case CommandKind::Mid:
            loadMid(line, values.music);
            break;
        case CommandKind::Wav:
            // Only the file name is loaded; buildLine writes 0 for the line's other field.
            values.sound.fileName = story::parseWav(line).file;
            break;
        case CommandKind::Select:
            loadSelect(line, block, values.choice);
            break;
        case CommandKind::Param:
            loadParam(line, values.variable);
            break;
        case CommandKind::Sepa:
            loadSepa(line, values.branch);
            break;
        case CommandKind::Sleep: {
            const story::SleepCommand sleep = story::parseSleep(line);
            values.pause.time = sleep.time;
            // The line's mode goes unchanged into the click box.
            values.pause.waitClick = sleep.mode;
            break;
        }
        case CommandKind::NotCommand:
            break;
    }
    return kind;
}

std::string buildLine(CommandKind kind, const DialogValues& values, const std::string& pictureName,
                      std::int32_t textBackground, std::int32_t lineCount) {
    switch (kind) {
        case CommandKind::Image: {
            const BackgroundValues& v = values.background;
            return story::formatCommand(
                story::ImageCommand{pictureName, v.x, v.y, v.keepPrevious, v.method});
        }
        case CommandKind::Over: {
            const OverlayValues& v = values.overlay;
            const std::int32_t key =
                v.useTransparentColour != 0 ? kKeyFromPictureValue : kKeyNoneValue;
            const std::int32_t alpha = v.useAlpha != 0 ? v.alpha : -1;
            return story::formatCommand(
                story::OverCommand{pictureName, v.x, v.y, key, alpha, v.method});
        }
        case CommandKind::Text: {
            const TextValues& v = values.text;
            return story::formatCommand(story::TextCommand{
                story::TextBox{lineCount, v.x, v.y, v.w, v.h, v.size, v.red, v.green, v.blue,
                               fillOf(v.fill, textBackground), v.font, 0},
                v.speed});
        }
        case CommandKind::Next: {
            const NextValues& v = values.next;
            return story::formatCommand(
                story::NextCommand{v.goBack != 0 ? -1 : v.nextPage, v.autoProceed});
        }
        case CommandKind::Mid: {
            const MusicValues& v = values.music;
            return story::formatCommand(
                story::MidCommand{v.fileName, 0, v.selectedIndex == kStopMusicEntry ? 1 : 0});
        }
        case CommandKind::Wav:
            return story::formatCommand(story::WavCommand{values.sound.fileName, 0});
        case CommandKind::Select: {
            const ChoiceValues& v = values.choice;
            return story::formatCommand(story::SelectCommand{
                story::TextBox{lineCount, v.x, v.y, v.w, v.h, v.size, v.red, v.green, v.blue,
                               fillOf(v.fill, textBackground), v.font, 0},
                v.nextPage});
        }
        case CommandKind::Param: {
            const VariableValues& v = values.variable;
            return story::formatCommand(story::ParamCommand{
                v.target, v.operation, v.operandVariable, v.number, v.useNumber});
        }
        case CommandKind::Sepa: {
            const BranchValues& v = values.branch;
            return story::formatCommand(story::SepaCommand{v.target, v.operation, v.operandVariable,
                                                           v.number, v.useNumber, v.jumpPage,
                                                           v.onlyIfTrue});
        }
        case CommandKind::Sleep:
            return story::formatCommand(
                story::SleepCommand{values.pause.time, values.pause.waitClick});
        case CommandKind::NotCommand:
            break;
    }
    // NotCommand yields an empty string.
    return {};
}

CutText cutText(std::string_view utf8) {
    CutText cut;
    // A failed conversion still cuts whatever text the converter returned, with ok false and the
    // refusal naming the failed character.
    const story::ConversionResult cp932 = story::utf8ToCp932(utf8);
    if (!cp932.ok) {
        cut.ok = false;
        cut.refusal =
            "文章の「" + cp932.failedCharacter + "」はShift_JISにない文字なので使えません。";
    }
    const std::string& text = cp932.text;
    std::string line;
    bool continued = false;  // the line began because the one before it was full
    std::size_t i = 0;
    // Cutting stops at kMaxTextLines lines, and any text beyond them is dropped.
    const auto full = [&cut] {
        return cut.lines.size() >= static_cast<std::size_t>(story::kMaxTextLines);
    };
    while (i < text.size() && !full()) {
        if (text[i] == '\r' || text[i] == '\n') {
            // CR LF counts as one break, and so does a lone CR or LF.
            i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            if (line.empty() && continued) {
                continued = false;  // the break ends the full line already stored
                continue;
            }
            // A line ended by a break gets a trailing space when it has room, so "abc" then CR LF
            // stores "abc ", and an empty line stores " ". A line already kTextLineBytes long gets
            // none.
            if (line.size() < kTextLineBytes) {
                line += ' ';
            }
            cut.lines.push_back(std::move(line));
            line.clear();
            continued = false;
            continue;
        }
        const std::size_t length = story::characterLength(text, i);
        // A character that would pass kTextLineBytes starts a new line, and i does not advance, so
        // that same character opens it; a two-byte character is never split.
        if (line.size() + length > kTextLineBytes) {
            cut.lines.push_back(std::move(line));
            line.clear();
            continued = true;
            continue;
        }
        line.append(text, i, length);
        i += length;
    }
    // Text after the last break is stored without the added space, if the line limit allows.
    if (!line.empty() && !full()) {
        cut.lines.push_back(std::move(line));
    }
    return cut;
}

}  // namespace editor

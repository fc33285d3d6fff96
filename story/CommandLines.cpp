/*
 * Parses and writes the command lines. Each parser runs a LineScanner through a chain of &&, so
 * reading stops at the first mismatch and later fields keep their defaults. Each formatter appends
 * its values after the name and file with joined. A parser and its formatter list the fields in
 * the same order.
 */
#include "story/CommandLines.h"

#include "story/LineScanner.h"

#include <initializer_list>

namespace story {
namespace {

// Command lines are read whole into a 256-byte buffer, so no field can be longer.
constexpr std::size_t kFieldBytes = 255;

// Reads ",%d" for each field in turn, stopping at the first mismatch.
bool integers(LineScanner& scanner, std::initializer_list<std::int32_t*> fields) {
    for (std::int32_t* field : fields) {
        // A comma must come right before each number. For example, "Next,3,x" sets page to 3,
        // fails at x and leaves autoProceed at 0.
        if (!(scanner.literal(",") && scanner.integer(*field))) {
            return false;
        }
    }
    return true;
}

// Writes ",%d" for each value.
std::string joined(std::string line, std::initializer_list<std::int32_t> values) {
    // The prefix is taken by value and appended to: joined("Next", {3, 0}) gives "Next,3,0", and
    // an empty list returns the prefix alone.
    for (std::int32_t value : values) {
        line += ',';
        line += std::to_string(value);
    }
    return line;
}

}  // namespace

ImageCommand parseImage(std::string_view line) {
    ImageCommand c;
    LineScanner s(line);
    // The chain's result is dropped. A failed step only stops the reading, and the command comes
    // back with whatever was filled.
    s.literal("Image,") && s.upToComma(c.file, kFieldBytes) &&
        integers(s, {&c.x, &c.y, &c.keepPrevious, &c.method});
    return c;
}

OverCommand parseOver(std::string_view line) {
    OverCommand c;
    LineScanner s(line);
    s.literal("Over,") && s.upToComma(c.file, kFieldBytes) &&
        integers(s, {&c.x, &c.y, &c.key, &c.alpha, &c.method});
    return c;
}

TextCommand parseText(std::string_view line) {
    TextCommand c;
    TextBox& b = c.box;
    LineScanner s(line);
    // There is no literal comma after "Text" because integers reads the comma before each of the
    // 13 fields. Note that speed sits between fill and font in this order.
    s.literal("Text") && integers(s, {&b.count, &b.x, &b.y, &b.w, &b.h, &b.size, &b.red, &b.green,
                                      &b.blue, &b.fill, &c.speed, &b.font, &b.keep});
    return c;
}

NextCommand parseNext(std::string_view line) {
    NextCommand c;
    LineScanner s(line);
    s.literal("Next") && integers(s, {&c.page, &c.autoProceed});
    return c;
}

MidCommand parseMid(std::string_view line) {
    MidCommand c;
    LineScanner s(line);
    s.literal("Mid,") && s.upToComma(c.file, kFieldBytes) && integers(s, {&c.reserved, &c.stop});
    return c;
}

WavCommand parseWav(std::string_view line) {
    WavCommand c;
    LineScanner s(line);
    s.literal("Wav,") && s.upToComma(c.file, kFieldBytes) && integers(s, {&c.reserved});
    return c;
}

SelectCommand parseSelect(std::string_view line) {
    SelectCommand c;
    TextBox& b = c.box;
    LineScanner s(line);
    // In Select, target is read second, between count and x, and formatCommand writes it in the
    // same place.
    s.literal("Select") && integers(s, {&b.count, &c.target, &b.x, &b.y, &b.w, &b.h, &b.size,
                                        &b.red, &b.green, &b.blue, &b.fill, &b.font, &b.keep});
    return c;
}

ParamCommand parseParam(std::string_view line) {
    ParamCommand c;
    LineScanner s(line);
    s.literal("Param") &&
        integers(s, {&c.target, &c.operation, &c.operandVariable, &c.number, &c.useNumber});
    return c;
}

SepaCommand parseSepa(std::string_view line) {
    SepaCommand c;
    LineScanner s(line);
    s.literal("Sepa") && integers(s, {&c.target, &c.operation, &c.operandVariable, &c.number,
                                      &c.useNumber, &c.jumpPage, &c.onlyIfTrue});
    return c;
}

SleepCommand parseSleep(std::string_view line) {
    SleepCommand c;
    LineScanner s(line);
    s.literal("Sleep") && integers(s, {&c.time, &c.mode});
    return c;
}

std::string formatCommand(const ImageCommand& c) {
    // For example, file "a.bmp" with x 10 gives "Image,a.bmp ,10,…", and parseImage reads the file
    // back as "a.bmp " with the blank.
    return joined("Image," + c.file + " ", {c.x, c.y, c.keepPrevious, c.method});
}

std::string formatCommand(const OverCommand& c) {
    return joined("Over," + c.file, {c.x, c.y, c.key, c.alpha, c.method});
}

std::string formatCommand(const TextCommand& c) {
    const TextBox& b = c.box;
    return joined("Text", {b.count, b.x, b.y, b.w, b.h, b.size, b.red, b.green, b.blue, b.fill,
                           c.speed, b.font, b.keep});
}

std::string formatCommand(const NextCommand& c) { return joined("Next", {c.page, c.autoProceed}); }

std::string formatCommand(const MidCommand& c) {
    return joined("Mid," + c.file, {c.reserved, c.stop});
}

std::string formatCommand(const WavCommand& c) { return joined("Wav," + c.file, {c.reserved}); }

std::string formatCommand(const SelectCommand& c) {
    const TextBox& b = c.box;
    return joined("Select", {b.count, c.target, b.x, b.y, b.w, b.h, b.size, b.red, b.green, b.blue,
                             b.fill, b.font, b.keep});
}

std::string formatCommand(const ParamCommand& c) {
    return joined("Param", {c.target, c.operation, c.operandVariable, c.number, c.useNumber});
}

std::string formatCommand(const SepaCommand& c) {
    return joined("Sepa", {c.target, c.operation, c.operandVariable, c.number, c.useNumber,
                           c.jumpPage, c.onlyIfTrue});
}

std::string formatCommand(const SleepCommand& c) { return joined("Sleep", {c.time, c.mode}); }

// A text line has no fields, so the text follows "/," unchanged, commas included.
std::string formatTextLine(std::string_view text) { return "/," + std::string(text); }

}  // namespace story

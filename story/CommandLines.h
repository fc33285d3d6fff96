#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "story/TextBox.h"

// The fields of each command kind, with a parser for the line format it is read with and a
// formatter for the format it is written with. Parsers follow formatted-input rules: fields
// after the first mismatch keep their defaults (0, empty); %d skips leading blanks; a file
// name read as "%[^,]" is everything up to the next comma (so an Image name read back ends
// in the blank the writer puts before the comma). Formatters write exactly the line format,
// byte for byte, and never add or remove blanks: pass Image's file name without the blank.
namespace story {

struct ImageCommand {
    std::string file;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t keepPrevious = 0;
    std::int32_t method = 0;

    bool operator==(const ImageCommand&) const = default;
};

struct OverCommand {
    std::string file;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t key = 0;
    std::int32_t alpha = 0;
    std::int32_t method = 0;

    bool operator==(const OverCommand&) const = default;
};

struct TextCommand {
    TextBox box;
    std::int32_t speed = 0;  // ms per character

    bool operator==(const TextCommand&) const = default;
};

struct NextCommand {
    std::int32_t page = 0;
    std::int32_t autoProceed = 0;

    bool operator==(const NextCommand&) const = default;
};

struct MidCommand {
    std::string file;
    std::int32_t reserved = 0;
    std::int32_t stop = 0;

    bool operator==(const MidCommand&) const = default;
};

struct WavCommand {
    std::string file;
    std::int32_t reserved = 0;

    bool operator==(const WavCommand&) const = default;
};

struct SelectCommand {
    TextBox box;
    std::int32_t target = 0;  // page the choice leads to

    bool operator==(const SelectCommand&) const = default;
};

struct ParamCommand {
    std::int32_t target = 0;
    std::int32_t operation = 0;
    std::int32_t operandVariable = 0;
    std::int32_t number = 0;
    std::int32_t useNumber = 0;

    bool operator==(const ParamCommand&) const = default;
};

struct SepaCommand {
    std::int32_t target = 0;
    std::int32_t operation = 0;
    std::int32_t operandVariable = 0;
    std::int32_t number = 0;
    std::int32_t useNumber = 0;
    std::int32_t jumpPage = 0;
    std::int32_t onlyIfTrue = 0;

    bool operator==(const SepaCommand&) const = default;
};

struct SleepCommand {
    std::int32_t time = 0;
    std::int32_t mode = 0;

    bool operator==(const SleepCommand&) const = default;
};

// Read "Image,%[^,],%d,%d,%d,%d".
ImageCommand parseImage(std::string_view line);
// Read "Over,%[^,],%d,%d,%ld,%d,%d".
OverCommand parseOver(std::string_view line);
// Read "Text,%d,%d,%d,%d,%d,%d,%d,%d,%d,%ld,%d,%d,%d".
TextCommand parseText(std::string_view line);
// Read "Next,%d,%d".
NextCommand parseNext(std::string_view line);
// Read "Mid,%[^,],%ld,%d".
MidCommand parseMid(std::string_view line);
// Read "Wav,%[^,],%d".
WavCommand parseWav(std::string_view line);
// Read "Select,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%ld,%d,%d".
SelectCommand parseSelect(std::string_view line);
// Read "Param,%d,%d,%d,%d,%d".
ParamCommand parseParam(std::string_view line);
// Read "Sepa,%d,%d,%d,%d,%d,%d,%d".
SepaCommand parseSepa(std::string_view line);
// Read "Sleep,%d,%d".
SleepCommand parseSleep(std::string_view line);

// Written "Image,%s ,%d,%d,%d,%d" (one blank before the comma after the name).
std::string formatCommand(const ImageCommand& command);
// Written "Over,%s,%d,%d,%ld,%d,%d".
std::string formatCommand(const OverCommand& command);
// Written "Text,%d,%d,%d,%d,%d,%d,%d,%d,%d,%ld,%d,%d,%d".
std::string formatCommand(const TextCommand& command);
// Written "Next,%d,%d".
std::string formatCommand(const NextCommand& command);
// Written "Mid,%s,%ld,%d".
std::string formatCommand(const MidCommand& command);
// Written "Wav,%s,%d".
std::string formatCommand(const WavCommand& command);
// Written "Select,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%ld,%d,%d".
std::string formatCommand(const SelectCommand& command);
// Written "Param,%d,%d,%d,%d,%d".
std::string formatCommand(const ParamCommand& command);
// Written "Sepa,%d,%d,%d,%d,%d,%d,%d".
std::string formatCommand(const SepaCommand& command);
// Written "Sleep,%d,%d".
std::string formatCommand(const SleepCommand& command);

// A text line of a Text or Select block as written: "/,%s".
std::string formatTextLine(std::string_view text);

}  // namespace story

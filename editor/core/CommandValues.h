#pragma once

#include <cstdint>
#include <string>

#include "story/CommandKind.h"

namespace editor {

// The values of the ten command dialogs, as the dialogs hold them in their fields. The
// dialogs set them from their controls and notify; the script editor reads them on a
// notification and fills them when a line is loaded. Names and file names are CP932 bytes;
// the text of the text and choice dialogs is UTF-8 as typed, lines ending in CR LF.

// Dialog request codes shared by the command dialogs.
inline constexpr std::int32_t kRequestChanged = 0;
inline constexpr std::int32_t kRequestPicturePicked = 1;  // overlay dialog: a preset's picture
inline constexpr std::int32_t kRequestIgnore = 99;
inline constexpr std::int32_t kRequestKeepPrevious = 100;  // background dialog's check box
inline constexpr std::int32_t kRequestOk = 1001;
inline constexpr std::int32_t kRequestCancel = 1002;

// Palette requests of the buttons and the script list.
inline constexpr std::int32_t kNoRequest = -1;
inline constexpr std::int32_t kSavePage = 100;
inline constexpr std::int32_t kInsertLine = 101;
inline constexpr std::int32_t kDeleteLine = 102;
inline constexpr std::int32_t kLineDoubleClicked = 103;
inline constexpr std::int32_t kLineUp = 104;
inline constexpr std::int32_t kLineDown = 105;

struct BackgroundValues {
    std::int32_t method = 0;
    std::string fileName = "No File";
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t keepPrevious = 0;

    bool operator==(const BackgroundValues&) const = default;
};

struct OverlayValues {
    std::int32_t method = 0;
    std::string fileName = "No File";
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t useTransparentColour = 0;
    std::int32_t useAlpha = 0;
    std::int32_t alpha = 125;

    bool operator==(const OverlayValues&) const = default;
};

// The text dialog's values; the choice dialog has the same with nextPage for speed.
struct TextValues {
    std::int32_t x = 150;
    std::int32_t y = 245;
    std::int32_t w = 340;
    std::int32_t h = 80;
    std::int32_t size = 20;
    std::int32_t font = 0;
    std::int32_t red = 255;
    std::int32_t green = 255;
    std::int32_t blue = 255;
    std::int32_t fill = 0;
    std::string text;  // UTF-8, lines separated by CR LF
    std::int32_t speed = 0;

    bool operator==(const TextValues&) const = default;
};

struct ChoiceValues {
    std::int32_t x = 150;
    std::int32_t y = 250;
    std::int32_t w = 340;
    std::int32_t h = 25;
    std::int32_t size = 20;
    std::int32_t font = 0;
    std::int32_t red = 255;
    std::int32_t green = 255;
    std::int32_t blue = 255;
    std::int32_t fill = 0;
    std::string text;  // UTF-8, lines separated by CR LF
    std::int32_t nextPage = 0;

    bool operator==(const ChoiceValues&) const = default;
};

struct NextValues {
    std::int32_t nextPage = 0;
    std::int32_t autoProceed = 0;
    std::int32_t goBack = 0;

    bool operator==(const NextValues&) const = default;
};

// Entry 0 of the music dialog's list stops the music.
inline constexpr std::int32_t kStopMusicEntry = 0;
// A loaded line names a file; the dialog selects it by name when it lists its files.
inline constexpr std::int32_t kEntryByName = -1;

struct MusicValues {
    std::int32_t selectedIndex = kStopMusicEntry;
    std::string fileName = " ";  // a blank first byte: nothing picked

    bool operator==(const MusicValues&) const = default;
};

struct SoundValues {
    std::string fileName = " ";

    bool operator==(const SoundValues&) const = default;
};

struct VariableValues {
    std::int32_t target = 0;
    std::int32_t operation = 0;
    std::int32_t operandVariable = 0;
    std::int32_t useNumber = 0;
    std::int32_t number = 0;

    bool operator==(const VariableValues&) const = default;
};

struct BranchValues {
    std::int32_t target = 0;
    std::int32_t operation = 0;
    std::int32_t operandVariable = 0;
    std::int32_t number = 0;
    std::int32_t useNumber = 0;
    std::int32_t onlyIfTrue = 0;
    std::int32_t jumpPage = 0;

    bool operator==(const BranchValues&) const = default;
};

struct PauseValues {
    std::int32_t waitClick = 0;
    std::int32_t time = 0;

    bool operator==(const PauseValues&) const = default;
};

// The fields of all ten dialogs.
struct DialogValues {
    BackgroundValues background;
    OverlayValues overlay;
    TextValues text;
    NextValues next;
    MusicValues music;
    SoundValues sound;
    ChoiceValues choice;
    VariableValues variable;
    BranchValues branch;
    PauseValues pause;
};

// The palette lists the kinds in its own order: Image, Over, Text, Mid, Wav, Select, Param,
// Sepa, Sleep, Next. Returns the palette index of a kind, or -1 for NotCommand.
std::int32_t paletteIndexOf(story::CommandKind kind);
// The kind at a palette index, or NotCommand outside 0 to 9.
story::CommandKind kindAtPaletteIndex(std::int32_t index);

}  // namespace editor

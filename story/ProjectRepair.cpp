/*
 * Checks and repairs a project that readProject has just read. repairPageTable keeps the page
 * table non-empty, clears out-of-range link counts and targets, and renumbers the pages when the
 * last number does not fit the table size, reporting one message for all of it. resetSectionsFrom
 * replaces every section from a given stage through stage 5 with defaults, reporting each stage's
 * message from kStageMessages before that stage's reset.
 */
#include "story/ProjectRepair.h"

namespace story {
namespace {

// CP932 texts that repairs put into the project.
constexpr char kDefaultPresetName[] = "\x8F\x89\x8A\xFA\x90\xDD\x92\xE8";  // 初期設定
constexpr char kVariablePrefix[] = "\x95\xCF\x90\x94";                     // 変数

constexpr char kPageNumberError[] = "ページ番号にエラーが見つかりました。修復します。";
// Indexed by stage minus one, for stages 1 to 5.
constexpr const char* kStageMessages[] = {
    "変数にエラーが見つかりました。初期化します。",
    "重ね合わせ画像の設定にエラーが見つかりました。初期化します。",
    "文字表示の設定にエラーが見つかりました。初期化します。",
    "選択肢の設定にエラーが見つかりました。初期化します。",
    "古いバージョンのファイルです。初期化します。",
};

// The editor collects up to 31 links into slots 1 to 31, so a full page has count 32.
constexpr std::int32_t kMaxLinkCount = kLinkSlots;

// Checks one entry's links against a table of pageCount pages; true when one was wrong.
bool repairLinks(PageEntry& entry, std::int64_t pageCount) {
    // Valid targets run from kFirstPage to kFirstPage + pageCount - 1; the 64-bit subtraction
    // cannot overflow for any int32 page.
    const auto inTable = [pageCount](std::int32_t page) {
        return page >= kFirstPage && page - std::int64_t{kFirstPage} < pageCount;
    };
    const std::int32_t count = entry.linkCount;
    // An out-of-range count is set to 0 and the function returns at once, without checking the
    // links.
    if (count < 0 || count > kMaxLinkCount) {
        entry.linkCount = 0;
        return true;
    }
    bool error = false;
    // Slot 0 may hold 0; any other value must be a page in the table, or it becomes 0.
    if (entry.links[0] != 0 && !inTable(entry.links[0])) {
        entry.links[0] = 0;
        error = true;
    }
    // Slots 1 to count - 1 must all point into the table, and a bad one is pointed at the first
    // page. For example, with 3 pages and count 2, a link of kFirstPage + 3 in slot 1 becomes
    // kFirstPage.
    for (std::int32_t link = 1; link < count; ++link) {
        if (!inTable(entry.links[link])) {
            entry.links[link] = kFirstPage;
            error = true;
        }
    }
    // Slots beyond the count are cleared without counting as an error, since readPageLine may have
    // carried them over from an earlier line.
    for (std::int32_t link = count; link < kLinkSlots; ++link) {
        entry.links[link] = 0;
    }
    return error;
}

void resetSection(int stage, Project& project, const PresetDefaults& defaults) {
    switch (stage) {
        case 1:
            // Keeps the number of variables, setting each value to 0 and each name to the prefix
            // plus the variable's index.
            for (std::size_t index = 0; index < project.variables.size(); ++index) {
                project.variables[index] =
                    StoryVariable{0, kVariablePrefix + std::to_string(index)};
            }
            break;
        case 2:
            project.overlayPresets.assign(1, defaults.overlay);
            project.overlayPresets[0].name = kDefaultPresetName;
            break;
        case 3:
            project.textPresets.assign(1, defaults.text);
            project.textPresets[0].name = kDefaultPresetName;
            break;
        case 4:
            project.choicePresets.assign(1, defaults.choice);
            project.choicePresets[0].name = kDefaultPresetName;
            break;
        default:
            // Stage 5 names each page after its number.
            for (PageEntry& entry : project.pages) {
                entry.name = std::to_string(entry.number);
            }
            break;
    }
}

}  // namespace

bool repairPageTable(Project& project, const MessageSink& messages) {
    // The editor always works on some page; a table without pages gets the first one.
    bool error = project.pages.empty();
    if (error) {
        project.pages.push_back(newPageEntry(kFirstPage));
    }
    const auto pageCount = static_cast<std::int64_t>(project.pages.size());
    for (PageEntry& entry : project.pages) {
        // repairLinks comes first in the expression so it runs on every entry even after an
        // earlier error has been found.
        error = repairLinks(entry, pageCount) || error;
    }
    // Only the last page's number is compared with the table size; if it does not fit, every page
    // is renumbered from kFirstPage in table order.
    if (project.pages.back().number != pageCount - 1 + kFirstPage) {
        for (std::size_t index = 0; index < project.pages.size(); ++index) {
            project.pages[index].number = kFirstPage + static_cast<std::int32_t>(index);
        }
        error = true;
    }
    if (error) {
        report(messages, kPageNumberError);
    }
    return error;
}

void resetSectionsFrom(int stage, Project& project, const PresetDefaults& defaults,
                       const MessageSink& messages) {
    if (stage < 1) {
        return;
    }
    for (int section = stage; section <= 5; ++section) {
        report(messages, kStageMessages[section - 1]);
        resetSection(section, project, defaults);
    }
}

}  // namespace story

// The input bytes as the page file dat/1.dat: read several pages, save one back, link one.
#include "story/LineScanner.h"
#include "story/PageFile.h"

#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One folder for the whole run (set TMPDIR to a memory file system for speed).
    static const test_support::TempFolder folder;
    folder.write("dat/1.dat", std::string_view(reinterpret_cast<const char*>(data), size));

    // The first line's number, when it is a page of this file, besides fixed pages.
    const std::int32_t first = story::leadingInteger(
        std::string_view(reinterpret_cast<const char*>(data), std::min<size_t>(size, 32)));
    const std::int32_t firstPage = first >= 100 && first < 200 ? first : 199;

    story::PageScript saved;
    for (std::int32_t page : {100, 101, 150, firstPage}) {
        story::PageReadResult read =
            story::readPage(folder.path(), page, story::Reader::Editor, {});
        if (read.status == story::PageReadStatus::Read && saved.commands.empty()) {
            saved = std::move(read.script);
        }
    }
    if (!saved.commands.empty()) {
        saved.commands.push_back({"Sleep,1,0", story::CommandKind::Sleep, -1});
        (void)story::savePage(folder.path(), saved, {});
        story::readPage(folder.path(), saved.page, story::Reader::Player, {});
    }

    story::Project project;
    for (std::int32_t number = 100; number < 200; ++number) {
        project.pages.push_back(story::newPageEntry(number));
    }
    story::linkPage(folder.path(), firstPage, 101, project, {});
    return 0;
}

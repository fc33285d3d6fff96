#pragma once

#include "story/Messages.h"
#include "story/Project.h"
#include "story/ProjectFile.h"

namespace story {

// Checks the page table as read (link counts 0 to 32, link targets in the table, page
// numbers 100 + index) and repairs it; reports "ページ番号にエラーが見つかりました。修復します。"
// once when anything was wrong. An empty table gets the single page 100. Returns true
// when the message was reported.
bool repairPageTable(Project& project, const MessageSink& messages);

// Resets every section from `stage` (1 to 5) on, reporting each section's message in
// order; stage 0 resets nothing.
void resetSectionsFrom(int stage, Project& project, const PresetDefaults& defaults,
                       const MessageSink& messages);

}  // namespace story

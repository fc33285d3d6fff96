#pragma once

#include <cstdint>

#include "editor/core/PagePreview.h"
#include "editor/core/ScriptEditor.h"

namespace editor {

// Carries out the preview's part of an outcome in the order the operations need it: the
// picture slot, black slots, then RenderPage, RedrawPreview or the picked picture. request is
// the palette's request before the outcome (its new one is taken from the outcome).
void updatePreview(const EditOutcome& out, PagePreview& preview, const ProjectData& data,
                   const ScriptEditor& editor, const std::filesystem::path& projectFolder,
                   std::int32_t request, DragMode drag);

}  // namespace editor

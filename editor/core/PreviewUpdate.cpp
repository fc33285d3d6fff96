/*
 * Carries out an EditOutcome's preview requests on the PagePreview in a fixed order: first the
 * picture slot (the selected file or the base picture), then clearing, then either a full page
 * render or just a redraw, and last the picked picture, all drawn with one PreviewView.
 */
#include "editor/core/PreviewUpdate.h"

namespace editor {

void updatePreview(const EditOutcome& out, PagePreview& preview, const ProjectData& data,
                   const ScriptEditor& editor, const std::filesystem::path& projectFolder,
                   std::int32_t request, DragMode drag) {
    // The outcome's palette request wins over the one passed in, so after an OK that sets
    // kNoRequest the view is already drawn with it.
    const PreviewView view{out.paletteRequest.value_or(request), drag, editor.previewAlpha(),
                           editor.previewKey()};
    if (out.picture == PictureAction::LoadSelected) {
        preview.loadPicture(projectFolder, editor.pictureName());
    } else if (out.picture == PictureAction::FromBase) {
        preview.pictureFromBase();
    }
    if (out.clearPreview) {
        preview.clear();
    }
    // renderPage takes the place of redrawPreview, so when both are set only the page render runs.
    if (out.renderPage) {
        preview.RenderPage(data, projectFolder, view);
    } else if (out.redrawPreview) {
        preview.RedrawPreview(data, view);
    }
    if (out.showPickedPicture) {
        preview.ShowPickedPicture(data, view);
    }
}

}  // namespace editor

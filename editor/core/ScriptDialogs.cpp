// The command dialogs' notifications: previews while a dialog is edited, OK and cancel.
#include <algorithm>

#include "editor/core/DialogLines.h"
#include "editor/core/ScriptEditor.h"

namespace editor {

namespace {
using story::CommandKind;
}  // namespace

// Turns one dialog notification into edits of data_ and an EditOutcome; kind is the dialog, and
// code is the button or event.
EditOutcome ScriptEditor::onDialog(CommandKind kind, std::int32_t code, std::int32_t selectedLine) {
    EditOutcome out;
    // Any selection outside 0..newSlot(), such as -1 or an index past the end, falls back to the
    // new slot, so an OK there appends a line.
    const std::int32_t s =
        (selectedLine < 0 || selectedLine > newSlot()) ? newSlot() : selectedLine;
    switch (kind) {
        case CommandKind::Image:
            // The preview position follows the dialog's values on every Image notification,
            // including cancel, before the code is examined.
            data_.previewX = values_.background.x;
            data_.previewY = values_.background.y;
            if (code == kRequestOk) {
                commonOk(kind, s, out);
                out.renderPage = true;
            } else if (code == kRequestCancel) {
                out.paletteRequest = kNoRequest;
            } else if (code == kRequestKeepPrevious) {
                // With keepPrevious set, the preview takes the base picture instead of loading the
                // selected file.
                out.picture = values_.background.keepPrevious != 0 ? PictureAction::FromBase
                                                                   : PictureAction::LoadSelected;
            }
            out.redrawPreview = true;
            break;
        case CommandKind::Over:
            // Unlike Image, an ignored Over notification leaves even the preview position
            // untouched.
            if (code == kRequestIgnore) {
                break;
            }
            data_.previewX = values_.overlay.x;
            data_.previewY = values_.overlay.y;
            if (code == kRequestOk) {
                commonOk(kind, s, out);
                out.renderPage = true;
            } else if (code == kRequestCancel) {
                out.paletteRequest = kNoRequest;
            } else if (code == kRequestPicturePicked) {
                // The picked file name becomes the picture name that buildLine writes on OK.
                pictureName_ = values_.overlay.fileName;
                out.picture = PictureAction::LoadSelected;
            }
            // Alpha and colour key are recomputed from the overlay's checkboxes on each
            // notification.
            setOverlayPreview();
            out.redrawPreview = true;
            break;
        case CommandKind::Text:
        case CommandKind::Select:
            if (code != kRequestIgnore) {
                onBoxDialog(kind, code, s, out);
            }
            break;
        case CommandKind::Next:
            if (code == kRequestOk) {
                commonOk(kind, s, out);
            } else if (code == kRequestCancel) {
                out.paletteRequest = kNoRequest;
            }
            break;
        // Mid and Wav only act on OK; their cancel leaves the palette request as it was.
        case CommandKind::Mid:
        case CommandKind::Wav:
            if (code == kRequestOk) {
                commonOk(kind, s, out);
            }
            break;
        case CommandKind::Param:
        case CommandKind::Sepa:
        case CommandKind::Sleep:
            if (code == kRequestOk) {
                commonOk(kind, s, out);
            } else if (code == kRequestCancel) {
                out.paletteRequest = kNoRequest;
            }
            break;
        case CommandKind::NotCommand:
            break;
    }
    return out;
}

EditOutcome ScriptEditor::onPicturePicked(std::int32_t request, std::int32_t fileCount) {
    EditOutcome out;
    // The preview position is reset for every pick, even when the outcome stays empty.
    data_.previewX = 0;
    data_.previewY = 0;
    const CommandKind kind = kindAtPaletteIndex(request);
    // No file, or a palette entry other than Image or Over, gives an empty outcome.
    if (fileCount == 0 || (kind != CommandKind::Image && kind != CommandKind::Over)) {
        return out;
    }
    out.picture = PictureAction::LoadSelected;
    // Names which picture dialog receives the picked file.
    out.setPictureDialog = request;
    if (kind == CommandKind::Image && values_.background.keepPrevious != 0) {
        out.picture = PictureAction::FromBase;
    }
    out.showPickedPicture = true;
    return out;
}

// Writes the built line into slot s. Its block index is cleared because these commands own no
// block. Using the new slot appends a fresh blank, and the change is recorded in history.
void ScriptEditor::commonOk(CommandKind kind, std::int32_t s, EditOutcome& out) {
    const bool wasNewSlot = s == newSlot();
    data_.lines[static_cast<std::size_t>(s)] =
        buildLine(kind, values_, pictureName_, data_.project.textBackground, 0);
    out.paletteRequest = kNoRequest;
    data_.blockIndices[static_cast<std::size_t>(s)] = -1;
    if (wasNewSlot) {
        GrowPage(1);
    }
    if (kind == CommandKind::Next) {
        // A Next that goes back leads to no fixed page, so the map draws no arrow for it.
        story::PageEntry& entry =
            data_.project.pages.at(static_cast<std::size_t>(data_.currentPage));
        // A nonzero goBack stores link 0, and otherwise stores the chosen next page.
        entry.links[0] = values_.next.goBack != 0 ? 0 : values_.next.nextPage;
    }
    commit(s, -1);
    out.rebuildList = -1;
}

void ScriptEditor::onBoxDialog(CommandKind kind, std::int32_t code, std::int32_t s,
                               EditOutcome& out) {
    const bool text = kind == CommandKind::Text;
    std::int32_t b = data_.blockIndices[static_cast<std::size_t>(s)];
    const bool ownBlock = b >= 0 && b < static_cast<std::int32_t>(data_.blocks.size());
    if (!ownBlock) {
        // A line without a valid block takes the spare, which is always the last block.
        b = static_cast<std::int32_t>(data_.blocks.size()) - 1;
        data_.blockIndices[static_cast<std::size_t>(s)] = b;
    }
    const bool spare = b == static_cast<std::int32_t>(data_.blocks.size()) - 1;
    if (spare) {
        // The spare block belongs to the line being edited only; another line that took it
        // before the palette's selection moved lets it go, so no two lines share a block.
        for (std::size_t i = 0; i < data_.blockIndices.size(); ++i) {
            if (static_cast<std::int32_t>(i) != s && data_.blockIndices[i] == b) {
                data_.blockIndices[i] = -1;
            }
        }
    }
    const TextValues& t = values_.text;
    const ChoiceValues& c = values_.choice;
    const std::string& typed = text ? t.text : c.text;
    const CutText cut = cutText(typed);

    // The block is rebuilt from the dialog on every notification, so the preview shows the typed
    // box before OK.
    story::TextBlock& block = data_.blocks[static_cast<std::size_t>(b)];
    block = story::TextBlock{};
    block.state = text ? story::BlockState::Text : story::BlockState::LiveChoice;
    block.box.x = text ? t.x : c.x;
    block.box.y = text ? t.y : c.y;
    block.box.w = text ? t.w : c.w;
    block.box.h = text ? t.h : c.h;
    block.box.size = text ? t.size : c.size;
    block.box.red = text ? t.red : c.red;
    block.box.green = text ? t.green : c.green;
    block.box.blue = text ? t.blue : c.blue;
    block.box.font = text ? t.font : c.font;
    // A checked fill uses the project's text background colour; -1 stands for no fill.
    block.box.fill = (text ? t.fill : c.fill) != 0 ? data_.project.textBackground : -1;
    block.speed = text ? t.speed : 0;
    block.target = text ? 0 : c.nextPage;
    // count records how many entries of block.lines the cut text uses.
    block.box.count = static_cast<std::int32_t>(cut.lines.size());
    std::copy(cut.lines.begin(), cut.lines.end(), block.lines.begin());

    if (code == kRequestOk) {
        // On refusal the dialog stays open, the line is not written, and the block keeps the typed
        // values.
        if (!cut.ok) {
            report(cut.refusal, kEditorCaption);
            out.keepDialogOpen = true;
        } else {
            const bool wasNewSlot = s == newSlot();
            data_.lines[static_cast<std::size_t>(s)] = buildLine(
                kind, values_, pictureName_, data_.project.textBackground, block.box.count);
            out.paletteRequest = kNoRequest;
            if (wasNewSlot) {
                GrowPage(1);
            }
            out.rebuildList = -1;
            // When the spare was used, a new spare is appended so the block list still ends in
            // one.
            if (spare) {
                AppendTextBlock();
            }
            commit(s, -1);
        }
    } else if (code == kRequestCancel) {
        // Restoring the snapshot that beginEdit took undoes the block changes made while the
        // dialog was open; the preview position and drag size go back to 0.
        restore(editStart_);
        out.paletteRequest = kNoRequest;
        data_.previewX = 0;
        data_.previewY = 0;
        data_.dragWidth = 0;
        data_.dragHeight = 0;
    }
    out.redrawPreview = true;
}

}  // namespace editor

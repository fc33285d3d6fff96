// The command dialogs' fields as the script editor sees them: every dialog keeps the values
// of its command; the script editor reads them all before it acts and fills the dialog of a
// loaded line.
#include "editor/MyWindow.h"
#include "editor/dialogs/CommandDialogs.h"

namespace editor {

namespace {
using story::CommandKind;
}  // namespace

void TMyWindow::takeDialogValues() {
    DialogValues& values = script_.values();
    values.background = background_->values;
    values.overlay = overlay_->values;
    values.text = text_->values;
    values.next = nextPage_->values;
    values.music = music_->values;
    values.sound = sound_->values;
    values.choice = choice_->values;
    values.variable = variable_->values;
    values.branch = branch_->values;
    values.pause = pause_->values;
}

void TMyWindow::giveDialogValues(int index) {
    const DialogValues& values = script_.values();
    switch (kindAtPaletteIndex(index)) {
        case CommandKind::Image:
            background_->values = values.background;
            break;
        case CommandKind::Over:
            overlay_->values = values.overlay;
            break;
        case CommandKind::Text:
            text_->values = values.text;
            break;
        case CommandKind::Next:
            nextPage_->values = values.next;
            break;
        case CommandKind::Mid:
            music_->values = values.music;
            break;
        case CommandKind::Wav:
            sound_->values = values.sound;
            break;
        case CommandKind::Select:
            choice_->values = values.choice;
            break;
        case CommandKind::Param:
            variable_->values = values.variable;
            break;
        case CommandKind::Sepa:
            branch_->values = values.branch;
            break;
        case CommandKind::Sleep:
            pause_->values = values.pause;
            break;
        case CommandKind::NotCommand:
            break;
    }
}

// The picture dialogs take the position and the picture being placed; their edits notify, so
// the preview follows.
void TMyWindow::setPicture(int index, std::int32_t x, std::int32_t y) {
    const CommandKind kind = kindAtPaletteIndex(index);
    if (kind == CommandKind::Image) {
        background_->setPicture(x, y, script_.pictureName());
    } else if (kind == CommandKind::Over) {
        overlay_->setPicture(x, y, script_.pictureName());
    }
}

void TMyWindow::setBox(int index, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    const CommandKind kind = kindAtPaletteIndex(index);
    if (kind == CommandKind::Text) {
        text_->setBox(x, y, w, h);
    } else if (kind == CommandKind::Select) {
        choice_->setBox(x, y, w, h);
    }
}

}  // namespace editor

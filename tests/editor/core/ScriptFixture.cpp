/*
 * Builds a ScriptEditor over the fixture's project data and makes a new project for it. Message
 * boxes go into `messages`, and questions go into `questions` and get `answer` as the reply.
 * `palette` and `dialog` pass each notification to the editor, then keep `request` and `selected`
 * in step with the outcome, as the palette window would. `commitKind` and `typeLines` build on
 * those two so tests can enter whole lines.
 */
#include "tests/editor/core/ScriptFixture.h"

#include "editor/core/DialogLines.h"

namespace editor {

ScriptFixture::ScriptFixture()
    : editor(
          data, operations,
          [this](const std::string& text, const std::string& caption) {
              messages.emplace_back(text, caption);
          },
          [this](const std::string& text, const std::string& caption) {
              questions.emplace_back(text, caption);
              // `answer` is read each time a question is asked, so a test can change the reply
              // between calls.
              return answer;
          }) {
    if (!operations.newProject({})) {
        // ADD_FAILURE is non-fatal, so the test still runs on whatever state the editor is left
        // in.
        ADD_FAILURE() << "the project could not be made";
    }
    editor.pageReplaced();
}

EditOutcome ScriptFixture::palette(std::int32_t kind, std::int32_t line) {
    // Any negative line selects the "new" slot, the last entry of `data.lines`: with lines
    // {"Sleep,1,0", slot} that is 1.
    selected = line < 0 ? newSlot() : line;
    request = kind;
    EditOutcome out = editor.onPalette(kind, selected);
    // An outcome without a palette request keeps the current one.
    request = out.paletteRequest.value_or(request);
    if (out.rebuildList) {
        // A negative rebuild index again means the new slot, which moves as lines are added.
        selected = *out.rebuildList < 0 ? newSlot() : *out.rebuildList;
    }
    return out;
}

EditOutcome ScriptFixture::dialog(story::CommandKind kind, std::int32_t code) {
    EditOutcome out = editor.onDialog(kind, code, selected);
    request = out.paletteRequest.value_or(request);
    if (out.rebuildList) {
        selected = *out.rebuildList < 0 ? newSlot() : *out.rebuildList;
    }
    return out;
}

EditOutcome ScriptFixture::commitKind(story::CommandKind kind, std::int32_t line) {
    palette(paletteIndexOf(kind), line);
    return dialog(kind, kRequestOk);
}

std::vector<std::string> ScriptFixture::pageLines() const {
    // `data.lines` must hold at least the slot, because the last entry is dropped.
    return {data.lines.begin(), data.lines.end() - 1};
}

void ScriptFixture::typeLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::string picture;
        const story::CommandKind kind =
            loadLine(line, story::TextBlock{}, editor.values(), picture);
        if (!picture.empty()) {
            editor.setPictureName(picture);
        }
        // Each line is committed at the new slot, so lines are appended in order.
        commitKind(kind);
    }
}

}  // namespace editor

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QDialog>

#include "editor/core/CommandValues.h"
#include "story/CommandKind.h"

class QListWidget;
class QPushButton;

namespace editor {

class ProjectData;

// The always-open palette "動作命令" (110) through which the author edits the current page:
// the ten command kinds (list 1001) and the page's lines (list 1002, ending in "新規"), with
// the buttons "決定(保存)", "挿入", "削除", "↑", "↓". It edits nothing itself: every pick or
// click sets `request` and emits notify() to the main window, which reads the fields and
// refills the list.
class CommandPalette final : public QDialog {
    Q_OBJECT

public:
    // Values of `request` besides the kind indices 0 to 9.
    static constexpr std::int32_t kNoRequest = editor::kNoRequest;
    static constexpr std::int32_t kSave = kSavePage;               // 1000 "決定(保存)"
    static constexpr std::int32_t kInsert = kInsertLine;           // 1029 "挿入"
    static constexpr std::int32_t kDelete = kDeleteLine;           // 1030 "削除"
    static constexpr std::int32_t kEditLine = kLineDoubleClicked;  // a double-click on a line
    static constexpr std::int32_t kUp = kLineUp;                   // 1037 "↑"
    static constexpr std::int32_t kDown = kLineDown;               // 1038 "↓"

    // The entry that stands for the place where a new command goes.
    static constexpr const char* kNewEntry = "新規";
    // The kind list's entries, in palette order.
    static const std::array<const char*, story::kCommandKindCount> kKindEntries;

    // Shows the lines of the project data's current page. The palette is not shown yet.
    CommandPalette(const ProjectData& project, QWidget* parent);

    std::int32_t request = kNoRequest;
    std::int32_t selectedLine = 0;  // the "新規" entry is the number of real lines
    std::string selectedText;       // CP932, the selected entry's text

    // Lists the page's lines and "新規", selects entry `index` ("新規" when negative or past
    // the end) and takes that selection into selectedLine and selectedText.
    void refill(int index);
    // refill with "新規" selected.
    void refillAtEnd();
    // Deletes entry `index`; an index outside the list deletes every entry.
    void clear(int index);
    // Selects the kind's entry and sets request to it, without notifying.
    void selectKind(int kind);

    QListWidget& kindList() { return *kinds_; }
    QListWidget& scriptList() { return *script_; }
    // The button with the given control id (1000, 1029, 1030, 1037, 1038).
    QPushButton& button(int id);

    // The palette stays open while the editor runs: Esc does nothing.
    void reject() override {}

signals:
    void notify();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Nor does Alt+F4; the main window hides the palette when it closes.
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();
    void addButton(int id, const char* text, std::int32_t code, const QRect& units);
    void takeScriptSelection(int row);
    void notifyWith(std::int32_t code);

    const ProjectData& data_;
    QListWidget* kinds_;
    QListWidget* script_;
    int kindRowBeforePress_ = -1;
};

}  // namespace editor

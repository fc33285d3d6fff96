/*
 * Builds the command palette and turns every action on it into a request code followed by
 * notify(): a kind pick sends the kind index, a button sends its code, and a double-click on a
 * line sends kEditLine. The script list mirrors the project's lines plus a trailing "新規" entry.
 * refill rebuilds that list with signals blocked and then records the selection in selectedLine
 * and selectedText for the main window to read. An event filter remembers the kind row before each
 * press, so pressing the kind that is already selected still notifies even though the row does not
 * change.
 */
#include "editor/dialogs/CommandPalette.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "editor/core/ProjectData.h"
#include "editor/dialogs/Cp932Text.h"
#include "editor/dialogs/DialogUnits.h"

namespace editor {

// The row index itself is sent as the request, so reordering these entries changes which kind each
// row requests.
const std::array<const char*, story::kCommandKindCount> CommandPalette::kKindEntries = {
    "背景の画像(速)", "重ね合わせる画像(遅)", "文字表示", "音楽", "効果音", "選択肢",
    "変数",           "変数で分岐",           "休止",     "次へ"};

CommandPalette::CommandPalette(const ProjectData& project, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      data_(project),
      kinds_(new QListWidget(this)),
      script_(new QListWidget(this)) {
    // Object names carry the resource ids; button() looks the buttons up by them.
    setObjectName(QStringLiteral("110"));
    setWindowTitle(QStringLiteral("動作命令"));
    setModal(false);
    kinds_->setObjectName(QStringLiteral("1001"));
    script_->setObjectName(QStringLiteral("1002"));
    for (const char* entry : kKindEntries) kinds_->addItem(QString::fromUtf8(entry));
    layOut();

    // row is -1 when the list has no current item; that sends nothing.
    connect(kinds_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) notifyWith(row);
    });
    // A click on the kind that is already selected picks it again (to reopen its dialog).
    kinds_->viewport()->installEventFilter(this);
    // The event filter runs before the viewport handles the press, so kindRowBeforePress_ still
    // holds the earlier row. Only a press on that same row notifies here, because a press on a
    // different row has already notified through currentRowChanged.
    connect(kinds_, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        const int row = kinds_->row(item);
        if (row == kindRowBeforePress_) notifyWith(row);
    });
    connect(script_, &QListWidget::currentRowChanged, this,
            [this](int row) { takeScriptSelection(row); });
    connect(script_, &QListWidget::itemDoubleClicked, this, [this] { notifyWith(kEditLine); });
    refillAtEnd();
}

void CommandPalette::layOut() {
    setFont(dialogFont(10));
    const DialogUnits units(font());
    auto* kindLabel = new QLabel(QStringLiteral("命令"), this);
    auto* scriptLabel = new QLabel(QStringLiteral("スクリプト"), this);
    kindLabel->setGeometry(units.rect(5, 3, 60, 9));
    scriptLabel->setGeometry(units.rect(90, 3, 60, 9));
    kinds_->setGeometry(units.rect(5, 13, 80, 85));
    script_->setGeometry(units.rect(90, 13, 95, 85));
    kinds_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    addButton(1000, "決定(保存)", kSave, units.rect(5, 102, 80, 14));
    addButton(1029, "挿入", kInsert, units.rect(90, 102, 23, 14));
    addButton(1030, "削除", kDelete, units.rect(114, 102, 23, 14));
    addButton(1037, "↑", kUp, units.rect(138, 102, 23, 14));
    addButton(1038, "↓", kDown, units.rect(162, 102, 23, 14));
    setFixedSize(units.size(190, 121));
}

void CommandPalette::addButton(int id, const char* text, std::int32_t code, const QRect& rect) {
    auto* button = new QPushButton(QString::fromUtf8(text), this);
    button->setObjectName(QString::number(id));
    // Without autoDefault a focused button does not become the dialog's default, so Enter does not
    // click it.
    button->setAutoDefault(false);
    button->setGeometry(rect);
    connect(button, &QPushButton::clicked, this, [this, code] { notifyWith(code); });
}

QPushButton& CommandPalette::button(int id) {
    // id must be one of the five ids given to addButton, because the lookup result is
    // dereferenced.
    return *findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void CommandPalette::notifyWith(std::int32_t code) {
    request = code;
    emit notify();
}

void CommandPalette::closeEvent(QCloseEvent* event) { event->ignore(); }

bool CommandPalette::eventFilter(QObject* watched, QEvent* event) {
    // currentRow is read before the viewport moves the selection, so it is the row selected before
    // this click.
    if (watched == kinds_->viewport() && event->type() == QEvent::MouseButtonPress)
        kindRowBeforePress_ = kinds_->currentRow();
    return QDialog::eventFilter(watched, event);
}

void CommandPalette::takeScriptSelection(int row) {
    if (row < 0) return;
    selectedLine = row;
    // The last element of data_.lines is never listed as a line. For example, with 4 elements,
    // rows 0 to 2 are lines and row 3 is "新規".
    const int realLines = static_cast<int>(data_.lines.size()) - 1;
    if (row < realLines) {
        selectedText = data_.lines[static_cast<std::size_t>(row)];
    } else {
        // If "新規" has no CP932 form, selectedText becomes empty.
        selectedText = toCp932(QString::fromUtf8(kNewEntry)).value_or(std::string());
    }
}

void CommandPalette::refill(int index) {
    // Clamped at 0 so that an empty lines vector still lists "新規" alone.
    const int realLines = std::max(static_cast<int>(data_.lines.size()) - 1, 0);
    {
        // With signals blocked, clear and setCurrentRow raise no currentRowChanged, and the
        // selection is taken once, after the block ends.
        const QSignalBlocker quiet(script_);
        script_->clear();
        for (int line = 0; line < realLines; ++line)
            script_->addItem(fromCp932(data_.lines[static_cast<std::size_t>(line)]));
        script_->addItem(QString::fromUtf8(kNewEntry));
        // With 3 real lines, index 1 selects row 1, while index -1 or 5 selects row 3, which is
        // "新規".
        const int row = index < 0 || index > realLines ? realLines : index;
        script_->setCurrentRow(row);
    }
    takeScriptSelection(script_->currentRow());
}

void CommandPalette::refillAtEnd() { refill(-1); }

void CommandPalette::clear(int index) {
    const QSignalBlocker quiet(script_);
    // Signals are blocked, so removing entries leaves selectedLine and selectedText as they were.
    if (index >= 0 && index < script_->count()) {
        delete script_->takeItem(index);
    } else {
        script_->clear();
    }
}

void CommandPalette::selectKind(int kind) {
    if (kind < 0 || kind >= kinds_->count()) return;
    const QSignalBlocker quiet(kinds_);
    // Blocking keeps the currentRowChanged handler from running, so request is set by hand here
    // and nothing is notified.
    kinds_->setCurrentRow(kind);
    request = kind;
}

}  // namespace editor

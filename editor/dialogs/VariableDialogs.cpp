/*
 * Dialogs for commands that change or compare story variables, plus a small modal editor for one
 * variable's name and value. VariableListsDialog shows the project's variables twice, as the
 * target list and the operand list, beside a fixed operation list, and writes each list's current
 * row into the derived dialog's values; a row number is a variable's index in the project. The
 * lists are rebuilt from the project on every show, while adding or renaming a variable goes
 * through askVariable and changes the project's list and both list widgets in place.
 * VariableDialog adds a button that creates variables; BranchDialog adds a condition check and a
 * jump page.
 */
#include "editor/dialogs/VariableDialogs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editor/core/ProjectOperations.h"
#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/Cp932Text.h"
#include "editor/dialogs/DialogLayout.h"
#include "editor/dialogs/DialogUnits.h"
#include "platform/MessageBoxes.h"
#include "story/Cp932.h"

namespace editor {
namespace {

// Focuses and selects the refused edit so that the next keystrokes replace its content.
void refuse(const QString& text, QLineEdit& edit) {
    platform::showMessage({text.toStdString(), std::string(kEditorCaption)});
    edit.setFocus();
    edit.selectAll();
}

QListWidget* variableList(int id, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::number(id));
    // Tall enough for five rows.
    list->setMinimumHeight(5 * list->fontMetrics().height());
    return list;
}

// The widget takes the stretch, so the label keeps its height while the list grows.
QVBoxLayout* titled(const QString& title, QWidget* widget, QWidget* parent) {
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(title, parent));
    column->addWidget(widget, 1);
    return column;
}

void selectRow(QListWidget& list, std::int32_t row) {
    // Blocked so that an out-of-range row shows no selection without the row handler writing -1
    // into the field: with five variables, a stored target of 7 keeps its 7.
    const QSignalBlocker quiet(list);
    list.setCurrentRow(row >= 0 && row < list.count() ? row : -1);
}

}  // namespace

VariableEntryDialog::VariableEntryDialog(const story::StoryVariable& variable, QWidget* parent)
    : QDialog(parent),
      name(variable.name),
      value(variable.value),
      name_(new QLineEdit(fromCp932(variable.name), this)),
      value_(new QLineEdit(QString::number(variable.value), this)) {
    setObjectName(QStringLiteral("121"));
    setWindowTitle(QStringLiteral("変数の追加・更新"));
    setModal(true);
    setFont(dialogFont(9));
    name_->setObjectName(QStringLiteral("1004"));
    value_->setObjectName(QStringLiteral("1025"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("変数の名前(32文字まで)"), name_);
    form->addRow(QStringLiteral("変数の値"), value_);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* body = new QVBoxLayout(this);
    body->addLayout(form);
    body->addLayout(buttons);
    // The fixed size constraint holds the dialog at its layout's size, so it cannot be resized.
    body->setSizeConstraint(QLayout::SetFixedSize);
    // Sized for 32 wide characters, the limit the label names.
    name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(QString(32, QChar(0x3042))));
    connect(ok, &QPushButton::clicked, this, &VariableEntryDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &VariableEntryDialog::reject);
    // Selected so that typing replaces the offered name.
    name_->selectAll();
}

bool VariableEntryDialog::takeEdits() {
    // The checks run in order and stop at the first refusal; name and value change only when all
    // of them pass.
    const QString typed = name_->text();
    if (typed.isEmpty()) {
        refuse(QStringLiteral("変数の名前を入力してください。"), *name_);
        return false;
    }
    if (typed.contains(QChar(' '))) {
        // The project file ends a variable's name at its first blank.
        refuse(QStringLiteral("変数の名前に空白は使えません。"), *name_);
        return false;
    }
    // The name must have a CP932 form of at most kMaxNameBytes bytes.
    if (const std::optional<QString> problem = cp932TextProblem(typed, kMaxNameBytes)) {
        refuse(*problem, *name_);
        return false;
    }
    const std::optional<std::int32_t> typedValue = integerOf(value_->text());
    if (!typedValue) {
        refuse(QStringLiteral("変数の値には整数を入力してください。"), *value_);
        return false;
    }
    // The conversion has already succeeded in the check above.
    name = toCp932(typed).value_or(std::string());
    value = *typedValue;
    return true;
}

void VariableEntryDialog::accept() {
    // On a refusal the dialog stays open.
    if (takeEdits()) QDialog::accept();
}

std::optional<std::string> VariableEntryDialog::runModal() {
    // Cancel or closing the window gives no name.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return name;
}

std::optional<story::StoryVariable> askVariable(const story::StoryVariable& initial,
                                                QWidget* parent) {
    VariableEntryDialog dialog(initial, parent);
    const std::optional<std::string> name = platform::runDialog(dialog);
    if (!name) return std::nullopt;
    // The name is cut to story::kMaxNameBytes bytes; the value is the dialog's field, which
    // takeEdits set.
    return story::StoryVariable{dialog.value, story::cutToByteLimit(*name, story::kMaxNameBytes)};
}

VariableListsDialog::VariableListsDialog(int resourceId, int message, const QString& title,
                                         int width, int height, const Labels& labels,
                                         QWidget* parent)
    : CommandDialog(resourceId, message, title, width, height, parent),
      targets_(variableList(1019, this)),
      operations_(variableList(1024, this)),
      operands_(variableList(1020, this)),
      useNumber_(checkBox(1002, labels.useNumber, this)),
      number_(numberEdit(1004, this)) {
    operations_->addItems(labels.operations);
    // Capped at three times the width of "rand", the longest operation text.
    operations_->setMaximumWidth(
        operations_->fontMetrics().horizontalAdvance(QStringLiteral("rand")) * 3);
    auto* lists = new QHBoxLayout;
    // The stretch of 2:1:2 gives each variable list twice the operation list's width.
    lists->addLayout(titled(labels.target, targets_, this), 2);
    lists->addLayout(titled(QStringLiteral("演算"), operations_, this), 1);
    lists->addLayout(titled(labels.operand, operands_, this), 2);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(useNumber_);
    numberRow->addWidget(new QLabel(QStringLiteral("数"), this));
    numberRow->addWidget(number_);
    numberRow->addStretch(1);
    auto* body = new QVBoxLayout;
    body->addLayout(lists, 1);
    body->addLayout(numberRow);
    // Set here so that derived constructors can fetch this QVBoxLayout through layout(), append
    // their rows and then call finishLayout.
    setLayout(body);
}

void VariableListsDialog::bindLists(const Fields& fields) {
    fields_ = fields;
    connect(targets_, &QListWidget::currentRowChanged, this,
            [this](int row) { *fields_.target = row; });
    connect(operations_, &QListWidget::currentRowChanged, this,
            [this](int row) { *fields_.operation = row; });
    connect(operands_, &QListWidget::currentRowChanged, this,
            [this](int row) { *fields_.operandVariable = row; });
    connect(useNumber_, &QCheckBox::toggled, this, [this] { enableByUseNumber(); });
    bindCheck(*useNumber_, *fields.useNumber, false);
    bindInteger(*number_, *fields.number, false);
    for (QListWidget* list : {targets_, operands_}) {
        // Double-clicking a variable in either list opens the editor for it.
        connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { editVariable(list); });
    }
    // Starts disabled; fillControls sets the real state from the check.
    number_->setEnabled(false);
}

void VariableListsDialog::enableByUseNumber() {
    const bool number = useNumber_->isChecked();
    // A number and an operand variable exclude each other: exactly one of them is enabled.
    operands_->setEnabled(!number);
    number_->setEnabled(number);
}

void VariableListsDialog::fillControls() {
    const std::vector<story::StoryVariable>& variables = project_.project().variables;
    // Both lists are rebuilt in the project's order, so row N is variable N; the operation list is
    // fixed and kept.
    for (QListWidget* list : {targets_, operands_}) {
        const QSignalBlocker quiet(list);
        list->clear();
        for (const story::StoryVariable& variable : variables)
            list->addItem(fromCp932(variable.name));
    }
    // The stored rows are selected after the rebuild, once the lists hold their entries.
    selectRow(*targets_, *fields_.target);
    selectRow(*operations_, *fields_.operation);
    selectRow(*operands_, *fields_.operandVariable);
    useNumber_->setChecked(*fields_.useNumber != 0);
    enableByUseNumber();
}

// The new variable's index is the old count, which is the row it gets in both lists.
void VariableListsDialog::addVariable(const story::StoryVariable& variable) {
    project_.project().variables.push_back(variable);
    for (QListWidget* list : {targets_, operands_}) {
        const QSignalBlocker quiet(list);
        list->addItem(fromCp932(variable.name));
    }
}

void VariableListsDialog::editVariable(QListWidget* list) {
    std::vector<story::StoryVariable>& variables = project_.project().variables;
    const int row = list->currentRow();
    // Ignores a double-click with no current row or with a row beyond the project's list.
    if (row < 0 || row >= static_cast<int>(variables.size())) return;
    const std::optional<story::StoryVariable> edited =
        askVariable(variables[static_cast<std::size_t>(row)], this);
    if (!edited) return;
    variables[static_cast<std::size_t>(row)] = *edited;
    // Commands name variables by index: only the lists change.
    for (QListWidget* each : {targets_, operands_}) {
        // Guards against a list shorter than the project's variables.
        if (row < each->count()) each->item(row)->setText(fromCp932(edited->name));
    }
}

// The operation rows here are =, +, -, rand, mod, * and / in that order, and the row index is what
// the command stores.
VariableDialog::VariableDialog(QWidget* parent)
    : VariableListsDialog(
          118, kWmUser + 9, QStringLiteral("変数"), 163, 95,
          {QStringLiteral("変化する変数"),
           QStringLiteral("作用させる値"),
           QStringLiteral("数を作用させる。"),
           {QStringLiteral("="), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("rand"),
            QStringLiteral("mod"), QStringLiteral("*"), QStringLiteral("/")}},
          parent) {
    auto* add = new QPushButton(QStringLiteral("変数追加"), this);
    add->setObjectName(QStringLiteral("1028"));
    // The base set a QVBoxLayout, so the cast holds.
    auto* body = static_cast<QVBoxLayout*>(layout());
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(add);
    addRow->addStretch(1);
    body->addLayout(addRow);
    finishLayout(*this, body);
    bindLists({&values.target, &values.operation, &values.operandVariable, &values.useNumber,
               &values.number});
    connect(add, &QPushButton::clicked, this, &VariableDialog::askNewVariable);
}

void VariableDialog::askNewVariable() {
    const std::size_t count = project_.project().variables.size();
    // Offers the next number as the name, for example "変数3" when three variables exist, with a
    // value of 0.
    const std::string offered =
        toCp932(QStringLiteral("変数%1").arg(count)).value_or(std::string());
    // The variable is added only on OK.
    if (const std::optional<story::StoryVariable> added = askVariable({0, offered}, this))
        addVariable(*added);
}

// Here the operation rows are the comparisons =, > and <, in that order.
BranchDialog::BranchDialog(QWidget* parent)
    : VariableListsDialog(119, kWmUser + 10, QStringLiteral("変数で分岐"), 219, 95,
                          {QStringLiteral("比較される変数"),
                           QStringLiteral("比較する変数"),
                           QStringLiteral("数と比較"),
                           {QStringLiteral("="), QStringLiteral(">"), QStringLiteral("<")}},
                          parent),
      onlyIfTrue_(
          checkBox(1005, QStringLiteral("条件を満たした場合のみ、以下の命令を実行する。"), this)),
      page_(comboBox(1003, this)) {
    auto* body = static_cast<QVBoxLayout*>(layout());
    body->addWidget(onlyIfTrue_);
    auto* pageRow = new QFormLayout;
    pageRow->addRow(QStringLiteral("飛ぶページ"), page_);
    body->addLayout(pageRow);
    finishLayout(*this, body);
    bindLists({&values.target, &values.operation, &values.operandVariable, &values.useNumber,
               &values.number});
    // The jump page is disabled while only-if-true is on.
    connect(onlyIfTrue_, &QCheckBox::toggled, this, [this](bool on) { page_->setEnabled(!on); });
    bindCheck(*onlyIfTrue_, values.onlyIfTrue, false);
    connect(page_, &QComboBox::currentIndexChanged, this,
            [this](int index) { values.jumpPage = pageOfEntry(*page_, index); });
}

void BranchDialog::fillControls() {
    // The base runs first, so the lists are filled before the page combo and the check.
    VariableListsDialog::fillControls();
    fillPageCombo(*page_, project_.project(), values.jumpPage);
    onlyIfTrue_->setChecked(values.onlyIfTrue != 0);
    // Set directly because setChecked emits toggled only when the state changes, so an unchanged
    // check would leave the combo's enabled state as it was.
    page_->setEnabled(values.onlyIfTrue == 0);
}

}  // namespace editor

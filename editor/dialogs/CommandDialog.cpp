/*
 * Base of the command dialogs: a non-modal dialog with OK and Cancel placed in dialog units. Its
 * line edits and check boxes are bound to int32 fields kept outside the dialog. Each edit writes
 * its field at once, clamped, and may emit notify(). Each programmatic show refills the controls
 * from the fields under the code fillingRequest(), then switches request to kValuesChanged. OK
 * checks every integer edit before notifying kOk and hiding; Cancel notifies kCancel and hides.
 */
#include "editor/dialogs/CommandDialog.h"

#include <algorithm>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "editor/core/ProjectOperations.h"
#include "editor/dialogs/DialogUnits.h"
#include "platform/MessageBoxes.h"

namespace editor {

// Decimal only, after trimming spaces: " 12 " gives 12, while "1.5", an empty text or a value
// beyond int gives nothing.
std::optional<std::int32_t> integerOf(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Focuses and selects the offending text so it can be retyped at once.
void refuseNonInteger(QLineEdit& edit) {
    platform::showMessage({"整数を入力してください。", std::string(kEditorCaption)});
    edit.setFocus();
    edit.selectAll();
}

CommandDialog::CommandDialog(int resourceId, int message, const QString& title, int width,
                             int height, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      resourceId_(resourceId),
      message_(message),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this)) {
    setObjectName(QString::number(resourceId));
    setWindowTitle(title);
    setModal(false);
    setFont(dialogFont(9));
    setFixedSize(DialogUnits(font()).size(width, height));
    ok_->setObjectName(QString::number(kOkId));
    ok_->setDefault(true);
    cancel_->setObjectName(QString::number(kCancelId));
    // Measured in dialog units from the bottom-right corner: OK starts 72 units and Cancel 37
    // units from the right edge, both 19 units from the bottom, each 32 x 14.
    placeButtons(QRect(width - 72, height - 19, 32, 14), QRect(width - 37, height - 19, 32, 14));
    connect(ok_, &QPushButton::clicked, this, &CommandDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &CommandDialog::reject);
}

QRect CommandDialog::unitsRect(int left, int top, int width, int height) const {
    return DialogUnits(font()).rect(left, top, width, height);
}

void CommandDialog::placeButtons(const QRect& ok, const QRect& cancel) {
    ok_->setGeometry(unitsRect(ok.x(), ok.y(), ok.width(), ok.height()));
    cancel_->setGeometry(unitsRect(cancel.x(), cancel.y(), cancel.width(), cancel.height()));
}

void CommandDialog::bindInteger(QLineEdit& edit, std::int32_t& field, bool notifies,
                                std::int32_t minimum, std::int32_t maximum) {
    integers_.push_back({&edit, &field, minimum, maximum});
    connect(&edit, &QLineEdit::textChanged, this,
            [this, &field, notifies, minimum, maximum](const QString& text) {
                // Text that is not an integer counts as 0 before clamping: with a range of 1 to
                // 10, an emptied edit stores 1.
                field = std::clamp(integerOf(text).value_or(0), minimum, maximum);
                if (notifies) emit notify();
            });
}

void CommandDialog::bindInteger(QLineEdit& edit, std::int32_t& field, bool notifies) {
    bindInteger(edit, field, notifies, INT32_MIN, INT32_MAX);
}

void CommandDialog::bindCheck(QAbstractButton& box, std::int32_t& field, bool notifies) {
    checks_.push_back({&box, &field});
    connect(&box, &QAbstractButton::toggled, this, [this, &field, notifies](bool on) {
        field = on ? 1 : 0;
        if (notifies) emit notify();
    });
}

void CommandDialog::notifyWith(std::int32_t code) {
    request = code;
    emit notify();
}

// Only a show made by the program refills the controls; a spontaneous one, such as restoring the
// window, keeps what the user typed.
void CommandDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) fill();
}

void CommandDialog::fill() {
    // The setChecked and setText calls below fire the bindings, so any notifications they send
    // carry fillingRequest(); only later user edits carry kValuesChanged.
    request = fillingRequest();
    fillControls();
    for (const CheckBinding& check : checks_) check.box->setChecked(*check.field != 0);
    for (const IntegerBinding& integer : integers_)
        integer.edit->setText(QString::number(*integer.field));
    request = kValuesChanged;
}

// One edit that is not an integer stops OK and leaves the dialog open. The values of edits before
// it have already been stored clamped.
void CommandDialog::accept() {
    for (const IntegerBinding& integer : integers_) {
        const std::optional<std::int32_t> value = integerOf(integer.edit->text());
        if (!value) {
            refuseNonInteger(*integer.edit);
            return;
        }
        *integer.field = std::clamp(*value, integer.minimum, integer.maximum);
    }
    notifyWith(kOk);
    hide();
}

// Cancel never checks the edits.
void CommandDialog::reject() {
    notifyWith(kCancel);
    hide();
}

}  // namespace editor

/*
 * Builds and runs the modal name dialog. The constructor places a label, one edit and two buttons
 * in dialog units, and the edit's validator refuses typing beyond kMaxBytes. accept checks the
 * whole text again before storing it. runModal returns text_ only when accept got as far as
 * QDialog::accept, so a refused OK leaves both the dialog and text_ as they were.
 */
#include "editor/dialogs/NameDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/core/ProjectOperations.h"
#include "editor/dialogs/Cp932Text.h"
#include "editor/dialogs/DialogUnits.h"
#include "platform/MessageBoxes.h"

namespace editor {

NameDialog::NameDialog(const std::string& initialText, QWidget* parent)
    : QDialog(parent), text_(initialText), edit_(new QLineEdit(this)), ok_(nullptr) {
    setObjectName(QStringLiteral("123"));
    setWindowTitle(QStringLiteral("名前入力ﾀﾞｲｱﾛｸﾞ"));
    setModal(true);
    setFont(dialogFont(9));
    const DialogUnits units(font());

    auto* label = new QLabel(QStringLiteral("名前(全角16文字未満)"), this);
    label->setGeometry(units.rect(7, 7, 120, 9));
    edit_->setObjectName(QStringLiteral("1004"));
    // The validator is parented to edit_, so Qt deletes it together with the edit.
    edit_->setValidator(new Cp932LengthValidator(kMaxBytes, edit_));
    edit_->setText(fromCp932(initialText));
    edit_->setGeometry(units.rect(7, 18, 120, 12));
    // With the initial name selected, the first keystroke replaces it.
    edit_->selectAll();

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("1"));
    ok_->setDefault(true);
    ok_->setGeometry(units.rect(134, 7, 40, 14));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("2"));
    cancel->setGeometry(units.rect(134, 24, 40, 14));
    connect(ok_, &QPushButton::clicked, this, &NameDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &NameDialog::reject);
    setFixedSize(units.size(181, 42));
}

void NameDialog::accept() {
    const QString typed = edit_->text();
    // The whole text is checked again here. On a problem the message is shown and the focus goes
    // back to the edit, and text_ keeps its old value.
    if (const std::optional<QString> problem = cp932TextProblem(typed, kMaxBytes)) {
        platform::showMessage({problem->toStdString(), std::string(kEditorCaption)});
        edit_->setFocus();
        return;
    }
    // The check above has passed, so the conversion is expected to succeed; value_or only covers
    // an empty optional.
    text_ = toCp932(typed).value_or(std::string());
    QDialog::accept();
}

std::optional<std::string> NameDialog::runModal() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return text_;
}

}  // namespace editor

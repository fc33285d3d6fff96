/*
 * Creates the command dialogs' controls, naming each by its resource id so that it can be found by
 * that number. It also places OK and the cancel button below a dialog's body layout. finishLayout
 * appends the button row after whatever the body holds at that point and fixes the dialog's size
 * to what the layout needs.
 */
#include "editor/dialogs/DialogLayout.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "editor/dialogs/CommandDialog.h"

namespace editor {

QLineEdit* numberEdit(int id, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    // Wide enough for any 32-bit number at the dialog's font.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-00000000")));
    return edit;
}

QCheckBox* checkBox(int id, const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::number(id));
    return box;
}

QComboBox* comboBox(int id, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    combo->setMaxVisibleItems(20);
    return combo;
}

void finishLayout(CommandDialog& dialog, QBoxLayout* body) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(&dialog.okButton());
    buttons->addWidget(&dialog.cancelButton());
    body->addLayout(buttons);
    // SetFixedSize makes the dialog take its layout's size hint and keeps it from being resized.
    body->setSizeConstraint(QLayout::SetFixedSize);
    if (dialog.layout() != body) dialog.setLayout(body);
}

}  // namespace editor

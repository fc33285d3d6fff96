#pragma once

#include <QString>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QWidget;

namespace editor {

class CommandDialog;

// Controls of the command dialogs, found by their resource ids as object names.
QLineEdit* numberEdit(int id, QWidget* parent);
QCheckBox* checkBox(int id, const QString& text, QWidget* parent);
QComboBox* comboBox(int id, QWidget* parent);

// Lays the dialog out: `body` on top, OK and "ｷｬﾝｾﾙ" in a row at the bottom right; the
// dialog takes the size its layout needs at its font.
void finishLayout(CommandDialog& dialog, QBoxLayout* body);

}  // namespace editor

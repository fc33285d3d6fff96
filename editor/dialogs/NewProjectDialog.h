#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "editor/core/ProjectOperations.h"
#include "platform/ModalDialog.h"

class QLineEdit;
class QPushButton;

namespace editor {

// The modal "新規作成" (122): the folder name (the game's name), the window size and the text
// background colour of a new project. OK takes the five integers (an edit that holds no
// integer is reported and gets the focus) and checks the folder name as the project
// operations do, so a refused name is reported while the dialog stays open.
class NewProjectDialog final : public QDialog, public platform::ModalDialog {
    Q_OBJECT

public:
    // The edits show `initial` (the defaults: 0, 0, 0, 480, 640, "NewProject").
    explicit NewProjectDialog(QWidget* parent, const NewProjectValues& initial = {});

    std::string dialogName() const override { return "newProject"; }
    // The folder name on OK; values() then holds all six values.
    std::optional<std::string> runModal() override;

    // The values taken by the last OK (the initial ones before).
    const NewProjectValues& values() const { return values_; }
    // The edit with the given control id (1013, 1014, 1015, 1005, 1031, 1032).
    QLineEdit& edit(int id);
    QPushButton& okButton() { return *ok_; }

    void accept() override;

private:
    void addEdit(int id, const QString& text, const QRect& units);

    NewProjectValues values_;
    QPushButton* ok_ = nullptr;
};

}  // namespace editor

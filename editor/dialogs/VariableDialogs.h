#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QDialog>

#include "editor/core/CommandValues.h"
#include "editor/dialogs/CommandDialog.h"
#include "editor/dialogs/DialogProject.h"
#include "platform/ModalDialog.h"
#include "story/Project.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace editor {

// "変数の追加・更新" (121), modal: a variable's name (edit 1004, at most 64 bytes of CP932) and
// initial value (edit 1025, an integer). OK refuses a name that is empty, holds a blank, is
// too long or has no CP932 form, and a value that is no integer, with a message, the focus on
// the edit, and the dialog open.
class VariableEntryDialog final : public QDialog, public platform::ModalDialog {
    Q_OBJECT

public:
    static constexpr std::size_t kMaxNameBytes = 64;

    VariableEntryDialog(const story::StoryVariable& variable, QWidget* parent);

    std::string dialogName() const override { return "variable"; }
    // The name (CP932) on OK; `value` then holds the value.
    std::optional<std::string> runModal() override;

    // Checks the edits as OK does; when they pass stores them in name and value.
    bool takeEdits();
    void accept() override;

    std::string name;  // CP932
    std::int32_t value = 0;
    QLineEdit& nameEdit() { return *name_; }
    QLineEdit& valueEdit() { return *value_; }

private:
    QLineEdit* name_;
    QLineEdit* value_;
};

// What the variable and branch dialogs share: the variable lists 1019 and 1020 (refilled
// from the project on every show; a double-click renames or revalues the variable under the
// selection, in both lists at once), the operation list 1024, the number edit 1004 and the
// check box 1002 that switches between the operand list and the number.
class VariableListsDialog : public CommandDialog {
    Q_OBJECT

public:
    void attach(story::Project& project, const std::filesystem::path* folder) {
        project_.attach(project, folder);
    }

protected:
    struct Fields {
        std::int32_t* target;
        std::int32_t* operation;
        std::int32_t* operandVariable;
        std::int32_t* useNumber;
        std::int32_t* number;
    };
    struct Labels {
        QString target;
        QString operand;
        QString useNumber;
        QStringList operations;
    };

    VariableListsDialog(int resourceId, int message, const QString& title, int width, int height,
                        const Labels& labels, QWidget* parent);
    // Binds the controls to the derived dialog's values.
    void bindLists(const Fields& fields);
    void fillControls() override;
    // Appends a variable to the project and to both lists.
    void addVariable(const story::StoryVariable& variable);

    DialogProject project_;
    QListWidget* targets_;
    QListWidget* operations_;
    QListWidget* operands_;
    QCheckBox* useNumber_;
    QLineEdit* number_;

private:
    void editVariable(QListWidget* list);
    void enableByUseNumber();

    Fields fields_{};
};

// "変数" (118): the values of a Param command, and "変数追加" (1028), which declares a new
// variable offered as "変数<count>". Tells the main window only on OK and "ｷｬﾝｾﾙ".
class VariableDialog final : public VariableListsDialog {
    Q_OBJECT

public:
    explicit VariableDialog(QWidget* parent);

    VariableValues values;

private:
    void askNewVariable();
};

// "変数で分岐" (119): the values of a Sepa command. With "条件を満たした場合のみ、以下の命令を
// 実行する。" (1005) ticked the jump page list is disabled; the page list is the project's
// page table, rebuilt on every show (a page not there becomes 100).
class BranchDialog final : public VariableListsDialog {
    Q_OBJECT

public:
    explicit BranchDialog(QWidget* parent);

    BranchValues values;

protected:
    void fillControls() override;

private:
    QCheckBox* onlyIfTrue_;
    QComboBox* page_;
};

// Runs the entry dialog for a variable; returns it as entered (the name cut to the 63 bytes
// the project file keeps, never inside a character), or nothing when cancelled.
std::optional<story::StoryVariable> askVariable(const story::StoryVariable& initial,
                                                QWidget* parent);

}  // namespace editor

#pragma once

#include <cstdint>

#include "editor/core/CommandValues.h"
#include "editor/dialogs/CommandDialog.h"
#include "editor/dialogs/DialogProject.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace editor {

// "次へ" (114): the values of a Next command. The page list is the project's page table,
// rebuilt on every show; a page that is not there becomes 100. Tells the main window only on
// OK and "ｷｬﾝｾﾙ".
class NextPageDialog final : public CommandDialog {
    Q_OBJECT

public:
    explicit NextPageDialog(QWidget* parent);

    NextValues values;

    void attach(story::Project& project, const std::filesystem::path* folder) {
        project_.attach(project, folder);
    }

protected:
    void fillControls() override;

private:
    DialogProject project_;
    QComboBox* page_;
    QCheckBox* autoProceed_;
    QCheckBox* goBack_;
};

// "時間稼ぎ" (120): the values of a Sleep command. The time is read unsigned: a minus sign or
// any text that is no such number gives 0. Tells the main window only on OK and "ｷｬﾝｾﾙ".
class PauseDialog final : public CommandDialog {
    Q_OBJECT

public:
    explicit PauseDialog(QWidget* parent);

    PauseValues values;

protected:
    void fillControls() override;

private:
    QCheckBox* waitClick_;
    QLineEdit* time_;
};

// The pause time an edit's text stands for: its unsigned decimal number, or 0 when it holds
// none (a sign, other characters, or a number beyond the 32-bit range).
std::int32_t pauseTimeOf(const QString& text);

}  // namespace editor

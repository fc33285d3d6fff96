#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <QDialog>

#include "platform/ModalDialog.h"

class QLineEdit;
class QPushButton;

namespace editor {

// The modal "名前入力ﾀﾞｲｱﾛｸﾞ" (123) that asks for one name: edit 1004 under the label
// "名前(全角16文字未満)", OK and "ｷｬﾝｾﾙ". The name is at most 32 bytes of CP932 (16 double-byte
// or 32 single-byte characters): typing beyond is refused, and OK refuses a text that has no
// CP932 form or is too long with a message, keeping the dialog open.
class NameDialog final : public QDialog, public platform::ModalDialog {
    Q_OBJECT

public:
    static constexpr std::size_t kMaxBytes = 32;

    // `initialText` is CP932.
    NameDialog(const std::string& initialText, QWidget* parent);

    std::string dialogName() const override { return "name"; }
    // The entered name as CP932 on OK.
    std::optional<std::string> runModal() override;

    // The name taken by the last OK (CP932).
    const std::string& text() const { return text_; }
    QLineEdit& edit() { return *edit_; }
    QPushButton& okButton() { return *ok_; }

    // OK: takes the edit's text, or reports why it cannot and stays open.
    void accept() override;

private:
    std::string text_;
    QLineEdit* edit_;
    QPushButton* ok_;
};

}  // namespace editor

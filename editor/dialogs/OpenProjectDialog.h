#pragma once

#include <optional>
#include <string>

#include "platform/ModalDialog.h"

class QWidget;

namespace editor {

// The platform's open-file dialog for "開く": one existing project file, filter
// "プロジェクトファイル" on *.qsf, starting in the current directory. Answers the chosen file's
// path (the file system's bytes).
class OpenProjectDialog final : public platform::ModalDialog {
public:
    explicit OpenProjectDialog(QWidget* parent) : parent_(parent) {}

    std::string dialogName() const override { return "openProject"; }
    std::optional<std::string> runModal() override;

private:
    QWidget* parent_;
};

}  // namespace editor

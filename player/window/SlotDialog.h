#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QListWidget>

#include "platform/ModalDialog.h"

namespace lumetto {

// The entry that asks for a new save file.
inline constexpr const char* kNewSaveEntry = "新規作成";

// The slot dialog "ファイル選択": the save files of the game folder in a list, the last one
// selected; in save mode "新規作成" follows them and is selected. OK gives the selected
// entry's text (empty when nothing is selected), "ｷｬﾝｾﾙ" gives nothing.
class SlotDialog final : public platform::ModalDialog {
public:
    enum class Mode { Load = 0, Save = 1 };

    // `saveFiles` are the file names in the order to list them.
    SlotDialog(Mode mode, const std::vector<std::string>& saveFiles, QWidget* parent);

    std::string dialogName() const override { return "slots"; }
    std::optional<std::string> runModal() override;

    Mode mode() const { return mode_; }
    // The number of save files listed (without "新規作成").
    int count() const { return count_; }
    // The texts of the list, top to bottom.
    std::vector<std::string> entries() const;
    // The selected entry's text, empty when nothing is selected.
    std::string selectedText() const;
    QDialog& dialog() { return dialog_; }

private:
    void layOut();

    Mode mode_;
    int count_ = 0;
    QDialog dialog_;
    QListWidget* list_;
};

}  // namespace lumetto

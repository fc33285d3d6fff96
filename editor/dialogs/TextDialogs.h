#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/CommandValues.h"
#include "editor/dialogs/CommandDialog.h"
#include "editor/dialogs/DialogProject.h"
#include "story/Project.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace editor {

// The nine faces of the font list, in list order (the index is the command's font).
QStringList fontEntries();

// The fields of a box that the text and choice dialogs share; `extra` is the text dialog's
// speed or the choice dialog's nextPage, which a preset stores in its speed field.
struct BoxFields {
    std::int32_t* x;
    std::int32_t* y;
    std::int32_t* w;
    std::int32_t* h;
    std::int32_t* size;
    std::int32_t* font;
    std::int32_t* red;
    std::int32_t* green;
    std::int32_t* blue;
    std::int32_t* fill;
    std::int32_t* extra;
    std::string* text;  // UTF-8, lines separated by CR LF
};

// The layout and mechanics the text and choice dialogs share: the box, character size,
// font, colour, fill, the multi-line text and the presets "設定一覧" / "設定保存". Every change
// notifies, so the preview follows; while the controls are filled the notifications say 99.
class BoxDialog : public CommandDialog {
    Q_OBJECT

public:
    // Writes the box into the edits (their change events store it and notify).
    void setBox(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
    void attach(story::Project& project, const std::filesystem::path* folder);
    // Lists the dialog's presets of the project and selects "初期設定"; a project without
    // them gets "初期設定" with the dialog's initial values.
    void reloadPresets();
    // The current values as a preset (without a name): the "初期設定" a repair makes.
    story::TextPreset currentSettings() const;

    // OK refuses a text that has no CP932 form, as it refuses a non-integer edit.
    void accept() override;

protected:
    BoxDialog(int resourceId, int message, const QString& title, const QString& textLabel,
              QWidget* parent);

    // Binds the controls to the derived dialog's values; `digitsOnly`: the numeric edits
    // take no sign. `extraEdit` is the speed edit, or null.
    void bindBox(const BoxFields& fields, const story::TextPreset& initial, bool digitsOnly,
                 QLineEdit* extraEdit);
    // The derived dialog's preset list in the project.
    virtual std::vector<story::TextPreset>& presets() = 0;
    // Sets the controls from the values; the choice dialog also selects its page.
    virtual void showValues();

    std::int32_t fillingRequest() const override { return kIgnore; }
    void fillControls() override { showValues(); }

    QFormLayout* numbers() { return numbers_; }
    DialogProject project_;

private:
    void pickPreset(int index);
    void savePreset();

    BoxFields fields_{};
    story::TextPreset initial_;
    QLineEdit* x_;
    QLineEdit* y_;
    QLineEdit* w_;
    QLineEdit* h_;
    QLineEdit* size_;
    QLineEdit* red_;
    QLineEdit* green_;
    QLineEdit* blue_;
    QLineEdit* extraEdit_ = nullptr;
    QComboBox* font_;
    QCheckBox* fill_;
    QPlainTextEdit* text_;
    QComboBox* presetList_;
    QPushButton* savePreset_;
    QFormLayout* numbers_;
};

// "文字表示" (113): the values of a Text command; its numeric edits take digits only.
class TextDialog final : public BoxDialog {
    Q_OBJECT

public:
    explicit TextDialog(QWidget* parent);

    TextValues values;

protected:
    std::vector<story::TextPreset>& presets() override { return project_.project().textPresets; }
};

// "選択肢" (117): the values of a Select command, with the page to jump to from the project's
// page table (rebuilt on every show; a page that is not there becomes 100).
class ChoiceDialog final : public BoxDialog {
    Q_OBJECT

public:
    explicit ChoiceDialog(QWidget* parent);

    ChoiceValues values;

protected:
    std::vector<story::TextPreset>& presets() override { return project_.project().choicePresets; }
    void showValues() override;

private:
    QComboBox* page_;
};

}  // namespace editor

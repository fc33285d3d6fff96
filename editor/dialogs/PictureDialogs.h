#pragma once

#include <cstdint>
#include <string>

#include <QWidget>

#include "editor/core/CommandValues.h"
#include "editor/dialogs/CommandDialog.h"
#include "editor/dialogs/DialogProject.h"
#include "story/Project.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace editor {

// The display methods of the picture commands, in list order (the index is the method);
// the background dialog lists the first eleven.
inline constexpr int kBackgroundMethods = 11;
inline constexpr int kOverlayMethods = 12;
QStringList displayMethodEntries(int count);

// The picture's file name as the picture dialogs paint it: the label "ファイル名:" and below
// it the name, white on black, with blanks around it.
class PaintedFileName final : public QWidget {
    Q_OBJECT

public:
    explicit PaintedFileName(QWidget* parent);
    // The name (CP932) to paint; repaints.
    void setFileName(const std::string& cp932Name);
    // The text painted on black: five blanks, the name, twenty-six blanks.
    const QString& paintedText() const { return text_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

// "背景" (111): the values of an Image command.
class BackgroundDialog final : public CommandDialog {
    Q_OBJECT

public:
    explicit BackgroundDialog(QWidget* parent);

    BackgroundValues values;

    // Writes x and y into the edits (their change events store them and notify) and
    // paints the new file name (CP932).
    void setPicture(std::int32_t x, std::int32_t y, const std::string& fileName);

protected:
    void fillControls() override;

private:
    void enableByKeepPrevious();

    QComboBox* method_;
    QLineEdit* x_;
    QLineEdit* y_;
    QCheckBox* keepPrevious_;
    PaintedFileName* fileName_;
};

// "重ね合わせ" (112): the values of an Over command and the overlay presets, which live in the
// project's overlay preset list (entry i of "設定一覧" names preset i).
class OverlayDialog final : public CommandDialog {
    Q_OBJECT

public:
    explicit OverlayDialog(QWidget* parent);

    OverlayValues values;

    void setPicture(std::int32_t x, std::int32_t y, const std::string& fileName);
    // Takes the project and its presets (see reloadPresets).
    void attach(story::Project& project, const std::filesystem::path* folder);
    // Lists the project's presets and selects "初期設定"; a project without presets gets
    // "初期設定" with the dialog's initial values.
    void reloadPresets();
    // The current values as a preset (without a name): the "初期設定" a repair makes.
    story::OverlayPreset currentSettings() const;

protected:
    std::int32_t fillingRequest() const override { return kIgnore; }
    void fillControls() override;

private:
    std::vector<story::OverlayPreset>& presets() { return project_.project().overlayPresets; }
    void showValues();
    void pickPreset(int index);
    void savePreset();

    DialogProject project_;
    QComboBox* method_;
    QLineEdit* x_;
    QLineEdit* y_;
    QCheckBox* transparent_;
    QCheckBox* useAlpha_;
    QLineEdit* alpha_;
    QComboBox* presetList_;
    QPushButton* savePreset_;
    PaintedFileName* fileName_;
};

}  // namespace editor

/*
 * Builds the background and overlay picture dialogs and the widget that paints their file name.
 * Both dialogs keep their values struct in step with the controls through bindings and signal
 * lambdas. setPicture writes a new picture's position and name in from outside, and fillControls
 * pushes values back into the controls. The overlay dialog also keeps named presets in the
 * project's overlay preset list: reloadPresets fills "設定一覧" from that list, picking an entry
 * copies the preset into values, and saving appends the current values under a name asked from the
 * user.
 */
#include "editor/dialogs/PictureDialogs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/Cp932Text.h"
#include "editor/dialogs/DialogLayout.h"

namespace editor {
namespace {

// The overlay preset name field holds 32 bytes with its terminator.
constexpr std::size_t kOverlayPresetNameBytes = story::kMaxOverlayNameBytes;

QFormLayout* positionForm(QLineEdit* x, QLineEdit* y) {
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("X="), x);
    form->addRow(QStringLiteral("Y="), y);
    return form;
}

// The combo has id 1003 and lists the first count methods, so a combo index is a method number.
QComboBox* methodCombo(int count, QWidget* parent) {
    QComboBox* combo = comboBox(1003, parent);
    combo->addItems(displayMethodEntries(count));
    return combo;
}

}  // namespace

QStringList displayMethodEntries(int count) {
    const QStringList all = {QStringLiteral("普通に表示"),     QStringLiteral("後で表示"),
                             QStringLiteral("横カーテン"),     QStringLiteral("縦カーテン"),
                             QStringLiteral("ボックス"),       QStringLiteral("横ブラインド"),
                             QStringLiteral("縦ブラインド"),   QStringLiteral("ズームイン"),
                             QStringLiteral("フェードアウト"), QStringLiteral("フェードイン"),
                             QStringLiteral("モザイク"),       QStringLiteral("透明度")};
    // mid clips the list at its end: a count of 11 leaves out "透明度", and a count of 12 or more
    // gives all twelve.
    return all.mid(0, count);
}

PaintedFileName::PaintedFileName(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fileName"));
    // The widget starts with "No File", the same text that sizeHint measures.
    setFileName("No File");
}

void PaintedFileName::setFileName(const std::string& cp932Name) {
    // The blanks wipe out the rest of a longer name painted before.
    text_ = QStringLiteral("     %1                          ").arg(fromCp932(cp932Name));
    setToolTip(fromCp932(cp932Name));
    update();
}

// The width fits "No File" with its blanks. The height is two text lines plus two pixels: one line
// for the label and one for the name box below it.
QSize PaintedFileName::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QStringLiteral("     No File                          ")),
            2 * metrics.height() + 2};
}

void PaintedFileName::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    painter.drawText(QPoint(0, metrics.ascent()), QStringLiteral("ファイル名:"));
    // The box starts one line plus two pixels down and spans the full width, matching the height
    // that sizeHint asks for.
    const QRect nameBox(0, metrics.height() + 2, width(), metrics.height());
    painter.fillRect(nameBox, Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, text_);
}

BackgroundDialog::BackgroundDialog(QWidget* parent)
    : CommandDialog(111, kWmUser + 2, QStringLiteral("背景"), 99, 109, parent),
      method_(methodCombo(kBackgroundMethods, this)),
      x_(numberEdit(1007, this)),
      y_(numberEdit(1009, this)),
      keepPrevious_(checkBox(1002, QStringLiteral("前の画面を表示"), this)),
      fileName_(new PaintedFileName(this)) {
    auto* body = new QVBoxLayout;
    body->addWidget(new QLabel(QStringLiteral("表示方法"), this));
    body->addWidget(method_);
    body->addWidget(keepPrevious_);
    body->addLayout(positionForm(x_, y_));
    body->addWidget(fileName_);
    finishLayout(*this, body);

    bindInteger(*x_, values.x, true);
    bindInteger(*y_, values.y, true);
    // The combo index is stored as the method number, following the order of displayMethodEntries.
    connect(method_, &QComboBox::currentIndexChanged, this,
            [this](int index) { values.method = index; });
    // Checking "前の画面を表示" greys out the method and position controls, then notifies with
    // kPreparePreview.
    connect(keepPrevious_, &QCheckBox::clicked, this, [this](bool on) {
        values.keepPrevious = on ? 1 : 0;
        enableByKeepPrevious();
        notifyWith(kPreparePreview);
    });
}

// The file name has no control to bind, so it goes straight into values. The position is written
// both into the edits and into values.
void BackgroundDialog::setPicture(std::int32_t x, std::int32_t y, const std::string& fileName) {
    values.fileName = fileName;
    fileName_->setFileName(fileName);
    x_->setText(QString::number(x));
    y_->setText(QString::number(y));
    values.x = x;
    values.y = y;
}

void BackgroundDialog::enableByKeepPrevious() {
    // Method and position apply only when keepPrevious is 0. With keepPrevious at 1, all three
    // controls are disabled.
    const bool own = values.keepPrevious == 0;
    method_->setEnabled(own);
    x_->setEnabled(own);
    y_->setEnabled(own);
}

void BackgroundDialog::fillControls() {
    keepPrevious_->setChecked(values.keepPrevious != 0);
    enableByKeepPrevious();
    // An out-of-range method such as -1 or 11 shows as entry 0. The signals are not blocked here,
    // so if the index changes, currentIndexChanged writes the shown index back into values.method.
    method_->setCurrentIndex(
        values.method >= 0 && values.method < kBackgroundMethods ? values.method : 0);
    fileName_->setFileName(values.fileName);
}

OverlayDialog::OverlayDialog(QWidget* parent)
    : CommandDialog(112, kWmUser + 3, QStringLiteral("重ね合わせ"), 99, 175, parent),
      method_(methodCombo(kOverlayMethods, this)),
      x_(numberEdit(1007, this)),
      y_(numberEdit(1009, this)),
      transparent_(checkBox(1005, QStringLiteral("透明色を使う(左下の色)"), this)),
      useAlpha_(checkBox(1002, QStringLiteral("透明度を使う"), this)),
      alpha_(numberEdit(1004, this)),
      presetList_(comboBox(1033, this)),
      savePreset_(new QPushButton(QStringLiteral("設定保存"), this)),
      fileName_(new PaintedFileName(this)) {
    // The save button is named by its control id 1034.
    savePreset_->setObjectName(QStringLiteral("1034"));
    auto* body = new QVBoxLayout;
    body->addWidget(new QLabel(QStringLiteral("設定一覧"), this));
    body->addWidget(presetList_);
    body->addWidget(savePreset_);
    body->addWidget(fileName_);
    body->addWidget(new QLabel(QStringLiteral("表示方法"), this));
    body->addWidget(method_);
    body->addLayout(positionForm(x_, y_));
    body->addWidget(transparent_);
    body->addWidget(useAlpha_);
    auto* alphaRow = new QFormLayout;
    alphaRow->addRow(QStringLiteral("透明度(0-255)"), alpha_);
    body->addLayout(alphaRow);
    finishLayout(*this, body);

    bindInteger(*x_, values.x, true);
    bindInteger(*y_, values.y, true);
    // Clamped when read; the edit keeps what was typed.
    bindInteger(*alpha_, values.alpha, true, 0, 255);
    connect(useAlpha_, &QCheckBox::toggled, alpha_, &QLineEdit::setEnabled);
    bindCheck(*useAlpha_, values.useAlpha, true);
    bindCheck(*transparent_, values.useTransparentColour, true);
    connect(method_, &QComboBox::currentIndexChanged, this,
            [this](int index) { values.method = index; });
    // activated fires only on a user's choice, not on setCurrentIndex. So when reloadPresets
    // selects entry 0, values is not overwritten.
    connect(presetList_, &QComboBox::activated, this, &OverlayDialog::pickPreset);
    connect(savePreset_, &QPushButton::clicked, this, &OverlayDialog::savePreset);
    // Alpha starts disabled to match the unchecked "透明度を使う". showValues later sets it from
    // values.useAlpha.
    alpha_->setEnabled(false);
    reloadPresets();
}

void OverlayDialog::setPicture(std::int32_t x, std::int32_t y, const std::string& fileName) {
    values.fileName = fileName;
    fileName_->setFileName(fileName);
    x_->setText(QString::number(x));
    y_->setText(QString::number(y));
    values.x = x;
    values.y = y;
}

void OverlayDialog::attach(story::Project& project, const std::filesystem::path* folder) {
    project_.attach(project, folder);
    reloadPresets();
}

void OverlayDialog::reloadPresets() {
    // An empty preset list gets "初期設定" built from a default OverlayValues and pushed into the
    // project itself. The list therefore always has an entry 0 for pickPreset's "keep the picture"
    // rule.
    if (presets().empty()) {
        story::OverlayPreset initial;
        initial.name = toCp932(QStringLiteral("初期設定")).value_or(std::string());
        const OverlayValues fresh;
        initial.x = fresh.x;
        initial.y = fresh.y;
        initial.useTransparentColour = fresh.useTransparentColour;
        initial.useAlpha = fresh.useAlpha;
        initial.alpha = fresh.alpha;
        initial.method = fresh.method;
        initial.fileName = fresh.fileName;
        presets().push_back(initial);
    }
    // The list's signals are held while it is rebuilt.
    const QSignalBlocker quiet(presetList_);
    presetList_->clear();
    for (const story::OverlayPreset& preset : presets())
        presetList_->addItem(fromCp932(preset.name));
    // Items are added in the preset list's order and none is skipped, so entry i names preset i.
    presetList_->setCurrentIndex(0);
}

// The name is left empty for the caller to fill, as savePreset does.
story::OverlayPreset OverlayDialog::currentSettings() const {
    story::OverlayPreset preset;
    preset.x = values.x;
    preset.y = values.y;
    preset.useTransparentColour = values.useTransparentColour;
    preset.useAlpha = values.useAlpha;
    preset.alpha = values.alpha;
    preset.method = values.method;
    preset.fileName = values.fileName;
    return preset;
}

// Writes every overlay value into its control, including x, y and whether alpha is enabled. An
// out-of-range method shows as entry 0, as in BackgroundDialog::fillControls.
void OverlayDialog::showValues() {
    fileName_->setFileName(values.fileName);
    x_->setText(QString::number(values.x));
    y_->setText(QString::number(values.y));
    useAlpha_->setChecked(values.useAlpha != 0);
    alpha_->setText(QString::number(values.alpha));
    alpha_->setEnabled(values.useAlpha != 0);
    transparent_->setChecked(values.useTransparentColour != 0);
    method_->setCurrentIndex(values.method >= 0 && values.method < kOverlayMethods ? values.method
                                                                                   : 0);
}

void OverlayDialog::fillControls() { showValues(); }

void OverlayDialog::pickPreset(int index) {
    // Ignores -1 and any index past the end of the project's presets.
    if (index < 0 || index >= static_cast<int>(presets().size())) return;
    const story::OverlayPreset& preset = presets()[static_cast<std::size_t>(index)];
    values.x = preset.x;
    values.y = preset.y;
    values.useTransparentColour = preset.useTransparentColour;
    values.useAlpha = preset.useAlpha;
    values.alpha = preset.alpha;
    values.method = preset.method;
    // "初期設定" keeps the picture last picked.
    if (index != 0) values.fileName = preset.fileName;
    // request is set both before and after the notification, so it ends as kValuesChanged whatever
    // the control handlers or notifyWith stored in it.
    request = kValuesChanged;
    showValues();
    notifyWith(kPresetPicked);
    request = kValuesChanged;
}

void OverlayDialog::savePreset() {
    // The current preset count and the name byte limit are passed on. No name, as on a cancel,
    // means nothing is saved.
    const std::optional<std::string> name =
        askPresetName(presets().size(), kOverlayPresetNameBytes, true, this);
    if (!name) return;
    story::OverlayPreset preset = currentSettings();
    preset.name = *name;
    // The preset is appended to the project and to the combo in the same order, which keeps entry
    // i naming preset i. The new entry is not selected.
    presets().push_back(preset);
    const QSignalBlocker quiet(presetList_);
    presetList_->addItem(fromCp932(*name));
}

}  // namespace editor

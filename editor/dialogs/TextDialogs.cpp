/*
 * Builds the shared box dialog for Text and Select commands and ties each control to a field of
 * the derived dialog's values through BoxFields pointers. Derived constructors add their own row
 * to numbers() and then call bindBox, which connects every control so that an edit writes its
 * field at once and emits notify, and then loads the preset list. On each show fillControls runs
 * showValues, which copies the fields back into the controls. Presets live in the project list
 * that the virtual presets() chooses: picking one copies it into the fields and redisplays them,
 * and saving one appends the current values.
 */
#include "editor/dialogs/TextDialogs.h"

#include <limits>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "editor/core/ProjectOperations.h"
#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/Cp932Text.h"
#include "editor/dialogs/DialogLayout.h"
#include "platform/MessageBoxes.h"

namespace editor {
namespace {

// The dialog's text uses CR LF between lines, the edit a bare line feed.
QString shownText(const std::string& text) {
    // Example: "a\r\nb" becomes "a\nb"; a lone CR is left as it is.
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The inverse of shownText, run on every text change so the field holds CR LF line ends.
std::string storedText(const QString& shown) {
    QString text = shown;
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

// The extra field lands in the preset's speed, so a choice preset keeps its next page there.
story::TextPreset presetOf(const BoxFields& fields) {
    story::TextPreset preset;
    preset.font = *fields.font;
    preset.fill = *fields.fill;
    preset.red = *fields.red;
    preset.green = *fields.green;
    preset.blue = *fields.blue;
    preset.speed = *fields.extra;
    preset.size = *fields.size;
    preset.x = *fields.x;
    preset.y = *fields.y;
    preset.w = *fields.w;
    preset.h = *fields.h;
    return preset;
}

// The braces fill BoxFields by position, so this order must follow the struct's member order;
// moving a member in either place binds controls to the wrong values.
template <typename Values>
BoxFields fieldsOf(Values& values, std::int32_t Values::*extra) {
    return {&values.x,   &values.y,     &values.w,    &values.h,    &values.size,     &values.font,
            &values.red, &values.green, &values.blue, &values.fill, &(values.*extra), &values.text};
}

// The preset that a default-constructed Values yields, used as "初期設定" for a project that has none;
// its name stays the preset type's default.
template <typename Values>
story::TextPreset initialPreset(std::int32_t Values::*extra) {
    Values fresh;
    return presetOf(fieldsOf(fresh, extra));
}

}  // namespace

// The list order is the command's font index: index 0 is the first face and 8 the last.
QStringList fontEntries() {
    return {QStringLiteral("ＭＳ明朝"),       QStringLiteral("ＭＳゴシック"),
            QStringLiteral("イタリック明朝"), QStringLiteral("イタリックゴシック"),
            QStringLiteral("下線明朝"),       QStringLiteral("下線ゴシック"),
            QStringLiteral("打消線明朝"),     QStringLiteral("打消線ゴシック"),
            QStringLiteral("symbol")};
}

BoxDialog::BoxDialog(int resourceId, int message, const QString& title, const QString& textLabel,
                     QWidget* parent)
    : CommandDialog(resourceId, message, title, 254, 199, parent),
      x_(numberEdit(1007, this)),
      y_(numberEdit(1009, this)),
      w_(numberEdit(1010, this)),
      h_(numberEdit(1008, this)),
      size_(numberEdit(1011, this)),
      red_(numberEdit(1013, this)),
      green_(numberEdit(1014, this)),
      blue_(numberEdit(1015, this)),
      font_(comboBox(1012, this)),
      fill_(checkBox(1027, QStringLiteral("表示領域を塗りつぶす(黒)"), this)),
      text_(new QPlainTextEdit(this)),
      presetList_(comboBox(1033, this)),
      savePreset_(new QPushButton(QStringLiteral("設定保存"), this)),
      numbers_(new QFormLayout) {
    font_->addItems(fontEntries());
    text_->setObjectName(QStringLiteral("1017"));
    text_->setTabChangesFocus(true);
    // Wide enough for 30 copies of one wide character and tall enough for six lines;
    // setTabChangesFocus above lets Tab leave the edit instead of typing a tab.
    text_->setMinimumSize(text_->fontMetrics().horizontalAdvance(QString(30, QChar(0x3042))),
                          6 * text_->fontMetrics().height());
    savePreset_->setObjectName(QStringLiteral("1034"));

    // numbers_ stays a member so that the derived constructors can append their own row, speed or
    // next page, below these eight.
    numbers_->addRow(QStringLiteral("X="), x_);
    numbers_->addRow(QStringLiteral("Y="), y_);
    numbers_->addRow(QStringLiteral("W="), w_);
    numbers_->addRow(QStringLiteral("H="), h_);
    numbers_->addRow(QStringLiteral("文字の大きさ"), size_);
    numbers_->addRow(QStringLiteral("赤"), red_);
    numbers_->addRow(QStringLiteral("緑"), green_);
    numbers_->addRow(QStringLiteral("青"), blue_);

    auto* right = new QVBoxLayout;
    auto* fontRow = new QFormLayout;
    fontRow->addRow(QStringLiteral("フォント"), font_);
    right->addLayout(fontRow);
    right->addWidget(fill_);
    right->addWidget(new QLabel(textLabel, this));
    right->addWidget(text_, 1);
    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(new QLabel(QStringLiteral("設定一覧"), this));
    presetRow->addWidget(presetList_, 1);
    presetRow->addWidget(savePreset_);
    right->addLayout(presetRow);

    auto* columns = new QHBoxLayout;
    columns->addLayout(numbers_);
    columns->addLayout(right, 1);
    auto* body = new QVBoxLayout;
    body->addLayout(columns);
    finishLayout(*this, body);

    // activated fires only when the user picks an entry, so the selection set in code by
    // reloadPresets never overwrites the fields with a preset.
    connect(presetList_, &QComboBox::activated, this, &BoxDialog::pickPreset);
    connect(savePreset_, &QPushButton::clicked, this, &BoxDialog::savePreset);
}

void BoxDialog::bindBox(const BoxFields& fields, const story::TextPreset& initial, bool digitsOnly,
                        QLineEdit* extraEdit) {
    fields_ = fields;
    initial_ = initial;
    extraEdit_ = extraEdit;
    // Applied to each numeric edit: with digitsOnly the validator accepts only digits, so no sign
    // can be typed, and the colour edits get the range 0 to 255.
    const auto bind = [this, digitsOnly](QLineEdit* edit, std::int32_t* field, bool colour) {
        if (digitsOnly) {
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]*")), edit));
        }
        if (colour)
            bindInteger(*edit, *field, true, 0, 255);
        else
            bindInteger(*edit, *field, true);
    };
    bind(x_, fields.x, false);
    bind(y_, fields.y, false);
    bind(w_, fields.w, false);
    bind(h_, fields.h, false);
    bind(size_, fields.size, false);
    // Clamped when read; the edits keep what was typed.
    bind(red_, fields.red, true);
    bind(green_, fields.green, true);
    bind(blue_, fields.blue, true);
    if (extraEdit) bind(extraEdit, fields.extra, false);
    bindCheck(*fill_, *fields.fill, true);
    // The combo index is stored as the font number as it stands; showValues maps an out-of-range
    // number back to 0.
    connect(font_, &QComboBox::currentIndexChanged, this, [this](int index) {
        *fields_.font = index;
        emit notify();
    });
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        *fields_.text = storedText(text_->toPlainText());
        emit notify();
    });
    // Makes sure the project's list holds at least one entry before the user can pick.
    reloadPresets();
}

void BoxDialog::setBox(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    x_->setText(QString::number(x));
    y_->setText(QString::number(y));
    w_->setText(QString::number(w));
    h_->setText(QString::number(h));
    *fields_.x = x;
    *fields_.y = y;
    *fields_.w = w;
    *fields_.h = h;
}

// Reloads so that the list shows the newly attached project's presets, adding "初期設定" when it has
// none.
void BoxDialog::attach(story::Project& project, const std::filesystem::path* folder) {
    project_.attach(project, folder);
    reloadPresets();
}

void BoxDialog::reloadPresets() {
    if (presets().empty()) {
        story::TextPreset preset = initial_;
        // If the name has no CP932 form, the preset gets an empty name rather than failing.
        preset.name = toCp932(QStringLiteral("初期設定")).value_or(std::string());
        presets().push_back(preset);
    }
    // The blocker keeps the clear and the refill from emitting the combo's signals.
    const QSignalBlocker quiet(presetList_);
    presetList_->clear();
    for (const story::TextPreset& preset : presets()) presetList_->addItem(fromCp932(preset.name));
    // Entry 0 is "初期設定" when it was added just above; otherwise it is whatever the project lists
    // first.
    presetList_->setCurrentIndex(0);
}

story::TextPreset BoxDialog::currentSettings() const { return presetOf(fields_); }

void BoxDialog::showValues() {
    x_->setText(QString::number(*fields_.x));
    y_->setText(QString::number(*fields_.y));
    w_->setText(QString::number(*fields_.w));
    h_->setText(QString::number(*fields_.h));
    red_->setText(QString::number(*fields_.red));
    green_->setText(QString::number(*fields_.green));
    blue_->setText(QString::number(*fields_.blue));
    size_->setText(QString::number(*fields_.size));
    if (extraEdit_) extraEdit_->setText(QString::number(*fields_.extra));
    const QString text = shownText(*fields_.text);
    // The text is replaced only when it differs, so showing unchanged text neither fires
    // textChanged, which would store and notify again, nor moves the cursor.
    if (text_->toPlainText() != text) text_->setPlainText(text);
    const int font = *fields_.font;
    // Example: a font of 12 with nine entries selects entry 0.
    font_->setCurrentIndex(font >= 0 && font < font_->count() ? font : 0);
    fill_->setChecked(*fields_.fill != 0);
}

void BoxDialog::pickPreset(int index) {
    // Ignores an index outside the project's list.
    if (index < 0 || index >= static_cast<int>(presets().size())) return;
    const story::TextPreset& preset = presets()[static_cast<std::size_t>(index)];
    *fields_.font = preset.font;
    *fields_.fill = preset.fill;
    *fields_.red = preset.red;
    *fields_.green = preset.green;
    *fields_.blue = preset.blue;
    *fields_.extra = preset.speed;
    *fields_.size = preset.size;
    *fields_.x = preset.x;
    *fields_.y = preset.y;
    *fields_.w = preset.w;
    *fields_.h = preset.h;
    // The change events of the controls take the preview along; nothing else is sent.
    request = kValuesChanged;
    // Virtual: in the choice dialog this also reselects the page combo from the nextPage just
    // written out of the preset's speed.
    showValues();
}

void BoxDialog::savePreset() {
    const std::optional<std::string> name =
        askPresetName(presets().size(), story::kMaxNameBytes, false, this);
    if (!name) return;
    story::TextPreset preset = currentSettings();
    preset.name = *name;
    // Appended at the end, and the combo gets the same entry last, so rows and list indices stay
    // equal while the current selection stays.
    presets().push_back(preset);
    const QSignalBlocker quiet(presetList_);
    presetList_->addItem(fromCp932(*name));
}

void BoxDialog::accept() {
    const std::optional<QString> problem =
        cp932TextProblem(text_->toPlainText(), std::numeric_limits<std::size_t>::max());
    if (problem) {
        platform::showMessage({problem->toStdString(), std::string(kEditorCaption)});
        text_->setFocus();
        // Returning without calling the base keeps the dialog open, with the text focused for
        // correction.
        return;
    }
    CommandDialog::accept();
}

TextDialog::TextDialog(QWidget* parent)
    : BoxDialog(113, kWmUser + 4, QStringLiteral("文字表示"), QStringLiteral("文章"), parent) {
    // The speed edit goes in as the extra edit, so showValues and the presets handle it along with
    // the box fields.
    QLineEdit* speed = numberEdit(1016, this);
    numbers()->addRow(QStringLiteral("表示速度(ミリ秒)"), speed);
    bindBox(fieldsOf(values, &TextValues::speed), initialPreset(&TextValues::speed), true, speed);
}

ChoiceDialog::ChoiceDialog(QWidget* parent)
    : BoxDialog(117, kWmUser + 8, QStringLiteral("選択肢"),
                QStringLiteral("文章(何も書かなければ領域だけになります。)"), parent),
      page_(comboBox(1003, this)) {
    numbers()->addRow(QStringLiteral("次のページ"), page_);
    // There is no extra edit here: nextPage is bound for the presets only and is shown by the page
    // combo instead.
    bindBox(fieldsOf(values, &ChoiceValues::nextPage), initialPreset(&ChoiceValues::nextPage),
            false, nullptr);
    connect(page_, &QComboBox::currentIndexChanged, this,
            [this](int index) { values.nextPage = pageOfEntry(*page_, index); });
}

void ChoiceDialog::showValues() {
    // Refilled before the base shows the rest, so the page list follows the project's current page
    // table.
    fillPageCombo(*page_, project_.project(), values.nextPage);
    BoxDialog::showValues();
}

}  // namespace editor

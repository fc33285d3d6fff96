/*
 * Builds the next-page and pause dialogs. Each lays out its controls, binds its check box fields
 * through the base, and keeps its other field current through its own change handler; fillControls
 * sets the unbound controls again on every show. In both dialogs a checked box disables the
 * control it overrides: "前に戻る" disables the page choice, and "クリックを待つ" disables the time.
 */
#include "editor/dialogs/FlowDialogs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/DialogLayout.h"

namespace editor {

NextPageDialog::NextPageDialog(QWidget* parent)
    : CommandDialog(114, kWmUser + 5, QStringLiteral("次へ"), 159, 55, parent),
      page_(comboBox(1003, this)),
      autoProceed_(checkBox(1002, QStringLiteral("自動進行させる"), this)),
      goBack_(checkBox(1005, QStringLiteral("前に戻る"), this)) {
    auto* body = new QVBoxLayout;
    body->addWidget(new QLabel(QStringLiteral("次のページの番号"), this));
    body->addWidget(page_);
    body->addWidget(autoProceed_);
    body->addWidget(goBack_);
    finishLayout(*this, body);

    connect(goBack_, &QCheckBox::toggled, this, [this](bool on) { page_->setEnabled(!on); });
    bindCheck(*autoProceed_, values.autoProceed, false);
    bindCheck(*goBack_, values.goBack, false);
    // The page follows the combo's selection; index -1 gives 0.
    connect(page_, &QComboBox::currentIndexChanged, this,
            [this](int index) { values.nextPage = pageOfEntry(*page_, index); });
}

void NextPageDialog::fillControls() {
    // This may reset values.nextPage to the first page when its page is no longer in the project's
    // table.
    fillPageCombo(*page_, project_.project(), values.nextPage);
    goBack_->setChecked(values.goBack != 0);
    // This is set again here because setChecked on a box whose state does not change emits no
    // toggled.
    page_->setEnabled(values.goBack == 0);
}

std::int32_t pauseTimeOf(const QString& text) {
    const QString digits = text.trimmed();
    // Anything but plain digits, a sign included, reads as 0. For example, "-5" and "1e3" give 0,
    // " 2500 " gives 2500, and "3000000000", being above INT32_MAX, gives 0.
    if (digits.isEmpty()) return 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') return 0;
    }
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok);
    return ok && value <= static_cast<qulonglong>(INT32_MAX) ? static_cast<std::int32_t>(value) : 0;
}

PauseDialog::PauseDialog(QWidget* parent)
    : CommandDialog(120, kWmUser + 11, QStringLiteral("時間稼ぎ"), 79, 59, parent),
      waitClick_(checkBox(1002, QStringLiteral("クリックを待つ"), this)),
      time_(numberEdit(1004, this)) {
    auto* body = new QVBoxLayout;
    body->addWidget(waitClick_);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("時間(ミリ秒)"), time_);
    body->addLayout(form);
    finishLayout(*this, body);

    connect(waitClick_, &QCheckBox::toggled, this, [this](bool on) { time_->setEnabled(!on); });
    bindCheck(*waitClick_, values.waitClick, false);
    connect(time_, &QLineEdit::textChanged, this,
            [this](const QString& text) { values.time = pauseTimeOf(text); });
}

void PauseDialog::fillControls() {
    time_->setText(QString::number(values.time));
    // A loaded negative time shows as typed and counts as 0, also when the text is unchanged.
    values.time = pauseTimeOf(time_->text());
    waitClick_->setChecked(values.waitClick != 0);
    time_->setEnabled(values.waitClick == 0);
}

}  // namespace editor

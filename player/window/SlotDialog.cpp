/*
 * Builds the modal slot chooser. The constructor fills the list with the save files, adds the
 * new-file entry in save mode, selects the last row and lays the widgets out in dialog units of a
 * 9-point font. runModal runs the dialog and gives the selected text on OK, or nullopt otherwise.
 */
#include "player/window/SlotDialog.h"

#include <QFont>
#include <QPushButton>

#include "platform/DialogUnits.h"

namespace lumetto {

SlotDialog::SlotDialog(Mode mode, const std::vector<std::string>& saveFiles, QWidget* parent)
    : mode_(mode), dialog_(parent), list_(new QListWidget(&dialog_)) {
    dialog_.setWindowTitle(QStringLiteral("ファイル選択"));
    dialog_.setModal(true);
    list_->setObjectName(QStringLiteral("1000"));
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const std::string& name : saveFiles) list_->addItem(QString::fromStdString(name));
    // Taken before the new-file entry is added, so only save files are counted.
    count_ = static_cast<int>(saveFiles.size());
    if (mode_ == Mode::Save) list_->addItem(QString::fromUtf8(kNewSaveEntry));
    // The last row is the new-file entry in save mode and the last listed file in load mode; an
    // empty load list selects nothing.
    if (list_->count() > 0) list_->setCurrentRow(list_->count() - 1);
    layOut();
}

void SlotDialog::layOut() {
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSize(9);
    dialog_.setFont(font);
    const platform::DialogUnits units(font);

    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog_);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), &dialog_);
    cancel->setObjectName(QStringLiteral("2"));
    QObject::connect(ok, &QPushButton::clicked, &dialog_, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog_, &QDialog::reject);
    // A double click accepts the dialog just as OK does.
    QObject::connect(list_, &QListWidget::itemDoubleClicked, &dialog_, &QDialog::accept);

    list_->setGeometry(units.rect(5, 5, 70, 80));
    ok->setGeometry(units.rect(15, 90, 30, 14));
    cancel->setGeometry(units.rect(45, 90, 30, 14));
    dialog_.setFixedSize(units.rect(0, 0, 79, 109).size());
}

std::vector<std::string> SlotDialog::entries() const {
    std::vector<std::string> texts;
    for (int row = 0; row < list_->count(); ++row)
        texts.push_back(list_->item(row)->text().toStdString());
    return texts;
}

std::string SlotDialog::selectedText() const {
    const QListWidgetItem* item = list_->currentItem();
    // A current item counts only while it is also selected, because Qt can keep a current item
    // that has no selection.
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

std::optional<std::string> SlotDialog::runModal() {
    if (dialog_.exec() != QDialog::Accepted) return std::nullopt;
    return selectedText();
}

}  // namespace lumetto

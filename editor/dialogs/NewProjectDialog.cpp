/*
 * Lays out the new-project dialog and checks its values on OK. The constructor creates the six
 * edits through addEdit, each named by its control id, and edit(id) finds them again by that name,
 * so the ids are the only link between the layout and accept. accept parses into a fresh
 * NewProjectValues and copies it into values_ only when every integer and the folder name pass.
 * runModal then returns the folder name.
 */
#include "editor/dialogs/NewProjectDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/dialogs/CommandDialog.h"
#include "editor/dialogs/DialogUnits.h"
#include "platform/MessageBoxes.h"

namespace editor {
namespace {

// These ids also become the edits' object names, which edit(id) searches for, so each id must
// belong to exactly one edit.
constexpr int kBlueEdit = 1015;
constexpr int kGreenEdit = 1014;
constexpr int kRedEdit = 1013;
constexpr int kHeightEdit = 1005;
constexpr int kWidthEdit = 1031;
constexpr int kFolderEdit = 1032;

}  // namespace

NewProjectDialog::NewProjectDialog(QWidget* parent, const NewProjectValues& initial)
    : QDialog(parent), values_(initial) {
    setObjectName(QStringLiteral("122"));
    setWindowTitle(QStringLiteral("新規作成"));
    setModal(true);
    setFont(dialogFont(9));
    const DialogUnits units(font());

    // The labels are children the dialog owns and never looks up again.
    auto label = [this, &units](const char* text, const QRect& rect) {
        (new QLabel(QString::fromUtf8(text), this))->setGeometry(rect);
    };
    label("フォルダ名(ゲーム名)", units.rect(7, 7, 90, 9));
    addEdit(kFolderEdit, QString::fromStdString(initial.folderName), units.rect(7, 17, 110, 12));

    auto* size = new QGroupBox(QStringLiteral("ウィンドウのサイズ"), this);
    size->setGeometry(units.rect(7, 35, 110, 32));
    label("横", units.rect(13, 49, 10, 9));
    addEdit(kWidthEdit, QString::number(initial.width), units.rect(24, 47, 30, 12));
    label("縦", units.rect(62, 49, 10, 9));
    addEdit(kHeightEdit, QString::number(initial.height), units.rect(73, 47, 30, 12));

    auto* colour = new QGroupBox(QStringLiteral("文章の背景色"), this);
    colour->setGeometry(units.rect(7, 72, 110, 32));
    label("赤", units.rect(13, 86, 10, 9));
    addEdit(kRedEdit, QString::number(initial.red), units.rect(24, 84, 20, 12));
    label("緑", units.rect(48, 86, 10, 9));
    addEdit(kGreenEdit, QString::number(initial.green), units.rect(59, 84, 20, 12));
    label("青", units.rect(83, 86, 10, 9));
    addEdit(kBlueEdit, QString::number(initial.blue), units.rect(94, 84, 20, 12));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("1"));
    ok_->setDefault(true);
    ok_->setGeometry(units.rect(125, 7, 40, 14));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("2"));
    cancel->setGeometry(units.rect(125, 24, 40, 14));
    connect(ok_, &QPushButton::clicked, this, &NewProjectDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &NewProjectDialog::reject);
    setFixedSize(units.size(172, 111));
    // The folder name starts focused and selected, so typing replaces the default.
    edit(kFolderEdit).setFocus();
    edit(kFolderEdit).selectAll();
}

void NewProjectDialog::addEdit(int id, const QString& text, const QRect& rect) {
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QString::number(id));
    edit->setGeometry(rect);
}

// findChild matches the object name among direct children only. The id must be one that was given
// to addEdit, because the pointer found is dereferenced without a check.
QLineEdit& NewProjectDialog::edit(int id) {
    return *findChild<QLineEdit*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void NewProjectDialog::accept() {
    NewProjectValues taken;
    // The edits are checked in this order. When several are bad, the first one refused and focused
    // is the earliest in the list: if green and width both hold "abc", green is the one reported.
    const std::pair<int, std::int32_t*> integers[] = {
        {kBlueEdit, &taken.blue},     {kGreenEdit, &taken.green}, {kRedEdit, &taken.red},
        {kHeightEdit, &taken.height}, {kWidthEdit, &taken.width},
    };
    for (const auto& [id, field] : integers) {
        // Values go into taken rather than values_, so a refusal leaves the last accepted values
        // unchanged.
        const std::optional<std::int32_t> value = integerOf(edit(id).text());
        if (!value) {
            refuseNonInteger(edit(id));
            return;
        }
        *field = *value;
    }
    // QString::toStdString gives UTF-8 bytes.
    taken.folderName = edit(kFolderEdit).text().toStdString();
    // A returned message means the name is refused. The dialog stays open with the name selected
    // for retyping.
    if (const std::optional<std::string> problem = checkFolderName(taken.folderName)) {
        platform::showMessage({*problem, std::string(kEditorCaption)});
        edit(kFolderEdit).setFocus();
        edit(kFolderEdit).selectAll();
        return;
    }
    // values_ changes only here, after every check has passed.
    values_ = taken;
    QDialog::accept();
}

std::optional<std::string> NewProjectDialog::runModal() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return values_.folderName;
}

}  // namespace editor

/*
 * Shows a modal file dialog for one existing .qsf file, starting in the current directory. It
 * returns that file's path as local file-system bytes, or nothing when the user cancels or no file
 * is selected.
 */
#include "editor/dialogs/OpenProjectDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace editor {

std::optional<std::string> OpenProjectDialog::runModal() {
    QFileDialog dialog(parent_, QString(), QDir::currentPath(),
                       QStringLiteral("プロジェクトファイル (*.qsf)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("qsf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

}  // namespace editor

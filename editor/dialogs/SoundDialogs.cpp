/*
 * Lists the MIDI or WAV files of a project subfolder for the music and sound command dialogs and
 * previews the picked one. listFolder reads and sorts the folder. FileListDialog refills its list
 * from it on every show, writes the picked name through the bound pointers into the dialog's
 * values, and keeps the reason a file cannot be used so that OK can refuse it. MusicDialog puts an
 * "音楽を止める" entry before the files, which shifts file rows by one, and adds a stop button;
 * SoundDialog has no such entry.
 */
#include "editor/dialogs/SoundDialogs.h"

#include <algorithm>
#include <system_error>

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "editor/core/ProjectOperations.h"
#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/Cp932Text.h"
#include "editor/dialogs/DialogLayout.h"
#include "platform/MessageBoxes.h"
#include "story/StoryFileNames.h"

namespace editor {
namespace {

// A command's file name field holds 128 bytes with its terminator.
constexpr std::size_t kMaxFileNameBytes = 127;
// A folder is not read beyond this many entries; no project has that many pieces.
constexpr std::size_t kMaxListedFiles = 10000;

// The comparison ignores case, so "A.MID" matches ".mid"; the extension passed in includes its
// dot.
bool hasExtension(const std::filesystem::path& name, std::string_view extension) {
    return QString::fromStdString(name.extension().string())
               .compare(QString::fromUtf8(extension.data(), qsizetype(extension.size())),
                        Qt::CaseInsensitive) == 0;
}

// Every message is shown under the editor's caption.
void tell(const QString& text) {
    platform::showMessage({text.toStdString(), std::string(kEditorCaption)});
}

}  // namespace

std::vector<ListedFile> listFolder(const std::filesystem::path& folder,
                                   std::string_view extension) {
    std::vector<ListedFile> files;
    std::error_code error;
    // Any error ends the listing quietly; a folder that does not exist gives an empty list.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (files.size() >= kMaxListedFiles) break;
        std::error_code kindError;
        // An entry whose kind cannot be read is skipped, because is_regular_file then returns
        // false.
        if (!it->is_regular_file(kindError) || !hasExtension(it->path().filename(), extension))
            continue;
        const std::filesystem::path name = it->path().filename();
        const story::ListedName listed = story::listedNameToCp932(name);
        ListedFile file;
        // A name with no CP932 form is still listed, in its file-system spelling, but it carries a
        // refusal and no cp932 name.
        file.shown = listed.ok ? fromCp932(listed.cp932) : QString::fromStdString(name.string());
        if (!listed.ok) {
            file.refusal = listed.refusal;
        } else if (listed.cp932.size() > kMaxFileNameBytes) {
            file.refusal = "ファイル名が長すぎます。127バイトまでの名前にしてください。";
        } else {
            file.cp932 = listed.cp932;
        }
        files.push_back(std::move(file));
    }
    // stable_sort keeps directory order among names that are equal when case is ignored, such as
    // "a.mid" and "A.MID".
    std::stable_sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
        return a.shown.compare(b.shown, Qt::CaseInsensitive) < 0;
    });
    return files;
}

FileListDialog::FileListDialog(int resourceId, int message, const QString& title, Kind kind,
                               QWidget* parent)
    : CommandDialog(resourceId, message, title, 109, 99, parent),
      list_(new QListWidget(this)),
      play_(new QPushButton(QStringLiteral("演奏"), this)),
      kind_(std::move(kind)) {
    list_->setObjectName(QStringLiteral("1019"));
    // The list is wide enough for sixteen U+3042 characters and tall enough for eight rows.
    list_->setMinimumSize(list_->fontMetrics().horizontalAdvance(QString(16, QChar(0x3042))),
                          8 * list_->fontMetrics().height());
    play_->setObjectName(QStringLiteral("1020"));
    connect(list_, &QListWidget::currentRowChanged, this, &FileListDialog::pick);
    // A double-click and the play button both go through the same checks in playIfPicked.
    connect(list_, &QListWidget::itemDoubleClicked, this, &FileListDialog::playIfPicked);
    connect(play_, &QPushButton::clicked, this, &FileListDialog::playIfPicked);
}

// bindFile must be called before the dialog is filled, because fillControls and pick dereference
// fileName_. selectedIndex may be null.
void FileListDialog::bindFile(std::string& fileName, std::int32_t* selectedIndex) {
    fileName_ = &fileName;
    selectedIndex_ = selectedIndex;
}

void FileListDialog::fillControls() {
    // The folder is read again on every show, so files added since the last show appear.
    files_ = listFolder(project_.folder() / kind_.folder, kind_.extension);
    refusal_.clear();
    const QSignalBlocker quiet(list_);
    list_->clear();
    if (!kind_.stopEntry.isEmpty()) list_->addItem(kind_.stopEntry);
    for (const ListedFile& file : files_) list_->addItem(file.shown);
    if (selectedIndex_) *selectedIndex_ = 0;
    // When firstFileRow is 1, row 0 (the stop entry) is preselected; otherwise no row is.
    list_->setCurrentRow(firstFileRow() == 1 ? 0 : -1);
    // With no files the bound name is left as it was, and pick ignores rows.
    if (files_.empty()) {
        tell(kind_.emptyMessage);
        return;
    }
    // The last file picked, if it is still there: the same name first, else the first entry
    // that begins with it.
    const QString wanted = fromCp932(*fileName_);
    // The search runs over the shown texts, stop entry included. A stored "town" with no row named
    // "town" finds "town01.mid"; with no match at all, row 0 is taken.
    int found = -1;
    for (int row = 0; row < list_->count() && found < 0; ++row) {
        if (list_->item(row)->text().compare(wanted, Qt::CaseInsensitive) == 0) found = row;
    }
    for (int row = 0; row < list_->count() && found < 0; ++row) {
        if (list_->item(row)->text().startsWith(wanted, Qt::CaseInsensitive)) found = row;
    }
    list_->setCurrentRow(found < 0 ? 0 : found);
    pick(found < 0 ? 0 : found);
}

void FileListDialog::pick(int row) {
    // Ignores a row of -1, which a list can report while it is cleared.
    if (files_.empty() || row < 0) return;
    if (selectedIndex_) *selectedIndex_ = row;
    refusal_.clear();
    // Rows before the files are the stop entry; its own text, in CP932, is stored as the file
    // name.
    if (row < firstFileRow()) {
        *fileName_ = toCp932(kind_.stopEntry).value_or(std::string());
        return;
    }
    // With the stop entry present, row 3 is files_[2].
    const ListedFile& file = files_[static_cast<std::size_t>(row - firstFileRow())];
    // A refused file leaves the previous name in place and sets refusal_, which makes OK refuse.
    if (file.refusal.empty())
        *fileName_ = file.cp932;
    else
        refusal_ = file.refusal;
}

void FileListDialog::playIfPicked() {
    // Nothing plays with no files, a refused pick, an empty name, or a name beginning with a
    // blank.
    if (files_.empty() || !refusal_.empty() || fileName_->empty() || fileName_->front() == ' ')
        return;
    preview();
}

std::filesystem::path FileListDialog::pickedPath() const {
    // The path is built from the project folder, the kind's subfolder and the stored CP932 name.
    return story::storyFilePath(project_.folder(), kind_.folder, *fileName_);
}

void FileListDialog::accept() {
    // The preview ends on OK even when OK is then refused.
    endPreview();
    if (!refusal_.empty()) {
        tell(QString::fromStdString(refusal_));
        list_->setFocus();
        return;
    }
    CommandDialog::accept();
}

void FileListDialog::reject() {
    endPreview();
    CommandDialog::reject();
}

MusicDialog::MusicDialog(QWidget* parent)
    : FileListDialog(
          115, kWmUser + 6, QStringLiteral("音楽"),
          {story::kMusicFolder, ".mid",
           QStringLiteral("Midファイルは一つもありません。音楽を使うときにはMidディレクトリに"
                          "Midファイルを入れてください。"),
           QStringLiteral("音楽を止める")},
          parent) {
    // The music dialog binds selectedIndex so that preview can tell the stop entry (index 0) apart
    // from files.
    bindFile(values.fileName, &values.selectedIndex);
    auto* stop = new QPushButton(QStringLiteral("停止"), this);
    stop->setObjectName(QStringLiteral("1021"));
    connect(stop, &QPushButton::clicked, this, [this] {
        // The stop button does nothing when the folder has no files.
        if (fileCount() > 0) player_.stop();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(play_);
    buttons->addWidget(stop);
    buttons->addStretch(1);
    auto* body = new QVBoxLayout;
    body->addWidget(list_, 1);
    body->addLayout(buttons);
    finishLayout(*this, body);
}

void MusicDialog::preview() {
    // With "音楽を止める" picked there is nothing to open: only the running piece ends.
    player_.stop();
    // With the stop entry picked (selectedIndex 0) the playing piece only stops; from index 1 on,
    // the picked file plays.
    if (values.selectedIndex > 0) player_.play(pickedPath(), project_.folder());
}

void MusicDialog::endPreview() { player_.stop(); }

SoundDialog::SoundDialog(QWidget* parent)
    : FileListDialog(
          116, kWmUser + 7, QStringLiteral("効果音"),
          {story::kSoundFolder, ".wav",
           QStringLiteral("Wavファイルは一つもありません。音楽を使うときにはWavディレクトリに"
                          "Wavファイルを入れてください。"),
           QString()},
          parent) {
    // The sound dialog has no stop entry, so every row is a file and no index is kept.
    bindFile(values.fileName, nullptr);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(play_);
    buttons->addStretch(1);
    auto* body = new QVBoxLayout;
    body->addWidget(list_, 1);
    body->addLayout(buttons);
    finishLayout(*this, body);
}

void SoundDialog::preview() { player_.playSound(pickedPath(), project_.folder()); }

}  // namespace editor

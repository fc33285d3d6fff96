#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "editor/core/CommandValues.h"
#include "editor/dialogs/CommandDialog.h"
#include "editor/dialogs/DialogProject.h"
#include "editor/dialogs/PreviewPlayer.h"

class QListWidget;
class QPushButton;

namespace editor {

// One file found in the music or sound folder.
struct ListedFile {
    QString shown;        // the name as the list shows it
    std::string cp932;    // the name as a command carries it, when it can
    std::string refusal;  // why the name cannot be used (UTF-8), or empty
};

// The files of `folder` whose extension is `extension` in any case, ordered by name without
// regard to case. Names without a CP932 form, or longer than the 127 bytes a command's file
// name holds, are listed with a refusal.
std::vector<ListedFile> listFolder(const std::filesystem::path& folder, std::string_view extension);

// What the music and sound dialogs share: list 1019 rebuilt from the project's folder on
// every show (the last picked file is looked up by name, ignoring case, the first entry
// beginning with it), "演奏" (1020), a double-click to play, the message when the folder holds
// no such file, and OK refusing a name that cannot be used. They tell the main window only
// on OK and "ｷｬﾝｾﾙ".
class FileListDialog : public CommandDialog {
    Q_OBJECT

public:
    void attach(story::Project& project, const std::filesystem::path* folder) {
        project_.attach(project, folder);
    }
    // The files found at the last show.
    const std::vector<ListedFile>& files() const { return files_; }
    std::int32_t fileCount() const { return static_cast<std::int32_t>(files_.size()); }

    void accept() override;
    void reject() override;

protected:
    struct Kind {
        std::string_view folder;     // "mid" or "wav"
        std::string_view extension;  // ".mid" or ".wav"
        QString emptyMessage;
        QString stopEntry;  // entry 0 before the files, or empty
    };

    FileListDialog(int resourceId, int message, const QString& title, Kind kind, QWidget* parent);
    // The derived dialog's fields: the picked name and, for music, the picked entry.
    void bindFile(std::string& fileName, std::int32_t* selectedIndex);
    void fillControls() override;
    // Plays the picked file.
    virtual void preview() = 0;
    // Ends a preview still running on OK and cancel.
    virtual void endPreview() {}

    std::filesystem::path pickedPath() const;
    DialogProject project_;
    PreviewPlayer player_;
    QListWidget* list_;
    QPushButton* play_;

private:
    int firstFileRow() const { return kind_.stopEntry.isEmpty() ? 0 : 1; }
    void pick(int row);
    void playIfPicked();

    Kind kind_;
    std::string* fileName_ = nullptr;
    std::int32_t* selectedIndex_ = nullptr;
    std::vector<ListedFile> files_;
    std::string refusal_;  // of the picked entry
};

// "音楽" (115): the values of a Mid command; entry 0 "音楽を止める" stops the music. "演奏"
// plays the picked piece once from its start (again from the start when clicked again),
// "停止" (1021), OK and "ｷｬﾝｾﾙ" end it.
class MusicDialog final : public FileListDialog {
    Q_OBJECT

public:
    explicit MusicDialog(QWidget* parent);

    MusicValues values;

protected:
    void preview() override;
    void endPreview() override;
};

// "効果音" (116): the values of a Wav command; "演奏" plays the picked sound.
class SoundDialog final : public FileListDialog {
    Q_OBJECT

public:
    explicit SoundDialog(QWidget* parent);

    SoundValues values;

protected:
    void preview() override;
};

}  // namespace editor

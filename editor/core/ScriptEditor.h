#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/core/CommandValues.h"
#include "editor/core/EditHistory.h"
#include "editor/core/ProjectData.h"
#include "editor/core/ProjectOperations.h"
#include "surface/Surface.h"

namespace editor {

// Asks a Yes/No question (text and caption, UTF-8); true for Yes.
using QuestionSink = std::function<bool(const std::string& text, const std::string& caption)>;

// The name "表示画像を保存" offers in its name dialog.
inline constexpr std::string_view kSavedImageInitialName = "newfile.bmp";

// Page map actions.
inline constexpr std::int32_t kGoToPage = 100;
inline constexpr std::int32_t kLinkPages = 101;

// What the picture slot of the preview receives before the preview is redrawn.
enum class PictureAction {
    None,
    LoadSelected,  // the image browser's selected picture ("img/<name>")
    FromBase,      // the screen so far: the base slot at the game's size
};

// What the main window does after the script editor handled a notification, in this order:
// hide the dialogs, show one, rebuild the palette, update the page map, then the preview.
struct EditOutcome {
    bool hideDialogs = false;
    std::int32_t showDialog = -1;    // palette index of the dialog to show, or -1
    std::int32_t loadedDialog = -1;  // palette index of the dialog whose values were loaded
    std::optional<std::int32_t> paletteRequest;  // the palette's new request (kind selected)
    std::optional<std::int32_t> rebuildList;     // rebuild the script list; selection or -1
    bool redrawPageMap = false;
    bool resetPageMapScroll = false;
    PictureAction picture = PictureAction::None;
    bool clearPreview = false;           // fill the display and base slots with black
    bool renderPage = false;             // rebuild the preview from the page's lines
    bool redrawPreview = false;          // recompose and show the preview
    bool keepDialogOpen = false;         // OK was refused with a message
    std::int32_t setPictureDialog = -1;  // palette index (0 or 1) whose setPicture(0, 0, name)
    bool showPickedPicture = false;      // the base slot with the picked picture, no boxes
};

// The page being edited and every operation on it: the palette's and the dialogs'
// notifications, saving a page and beginning the next, the page map's moves and links,
// copy and paste, saving the shown picture, and undo and redo. No widgets: the main window
// passes the palette's request and selection, the dialogs keep their fields in values(), and
// the window carries out the returned EditOutcome.
class ScriptEditor {
public:
    ScriptEditor(ProjectData& data, const ProjectOperations& projects, MessageBoxSink messages,
                 QuestionSink questions);

    // The ten dialogs' fields.
    DialogValues& values() { return values_; }
    // The image browser's selected picture name (CP932).
    const std::string& pictureName() const { return pictureName_; }
    void setPictureName(std::string cp932Name) { pictureName_ = std::move(cp932Name); }
    // Alpha and colour key with which the picture being placed is drawn (-1: none).
    std::int32_t previewAlpha() const { return previewAlpha_; }
    std::uint32_t previewKey() const { return previewKey_; }

    // The page's lines: one more line `text` at `position` with block -1.
    void InsertLine(std::int32_t position, std::string text);
    // One line fewer at `position`; the "new" slot stays.
    void DeleteLine(std::int32_t position);
    // n more lines at the end; the former "new" slot becomes a real line.
    void GrowPage(std::int32_t n);
    // A new spare block at the end of the block list.
    void AppendTextBlock();
    // A new page at the end of the page table, which becomes the current page.
    void AppendPage();
    // Recomputes the links of entry `pageIndex` (-1: the current page) from the page's
    // lines: link 0 the Next's page, then at most 31 Select and Sepa targets.
    void UpdatePageLinks(std::int32_t pageIndex);

    // The palette notified: a kind 0 to 9 was picked or an action 100 to 105 clicked.
    EditOutcome onPalette(std::int32_t request, std::int32_t selectedLine);
    // The dialog of `kind` notified with `code` while the palette selects `selectedLine`.
    EditOutcome onDialog(story::CommandKind kind, std::int32_t code, std::int32_t selectedLine);
    // The page map notified: go to page `first` (kGoToPage) or link `first` to `second`.
    EditOutcome onPageMap(std::int32_t action, std::int32_t first, std::int32_t second);
    // The image browser notified a click on a picture; fileCount pictures are listed and
    // pictureName() is the selected one.
    EditOutcome onPicturePicked(std::int32_t request, std::int32_t fileCount);
    // "スクリプトのコピー".
    EditOutcome copyScript();
    // "スクリプトの貼り付け" at the palette's selection.
    EditOutcome pasteScript(std::int32_t selectedLine);
    // "表示画像を保存" under the name typed (UTF-8): writes the base slot as a BMP in img,
    // asking before it replaces a file. Returns whether the file was written.
    bool saveDisplayedImage(std::string_view utf8Name, surface::Surface& pictures, int baseSlot);
    // The file "表示画像を保存" writes for a typed CP932 name, or nothing when the name cannot
    // name a file in img.
    std::optional<std::filesystem::path> displayedImagePath(std::string_view cp932Name) const;

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // "元に戻す" and "やり直し": bring back the page and the palette's selection.
    EditOutcome undo();
    EditOutcome redo();
    // True while the shown page has edits that were never saved.
    bool hasUnsavedChanges() const { return history_.modified(); }
    // Whether the editor may close: asks when there are unsaved edits.
    bool confirmClose() const;
    // The page was replaced from outside (new or opened project): the history starts afresh.
    void pageReplaced();

private:
    std::int32_t newSlot() const;
    PageSnapshot snapshot(std::int32_t selection) const;
    void restore(const PageSnapshot& state);
    // The page of an undo or redo, shown with the palette and the map.
    EditOutcome showSnapshot(const PageSnapshot& state);
    void commit(std::int32_t selectionBefore, std::int32_t selectionAfter);
    void beginEdit(std::int32_t selection);
    void abandonOpenEdit();
    void loadSelectedLine(std::int32_t paletteIndex, std::int32_t line, EditOutcome& out);
    void showKind(std::int32_t paletteIndex, std::int32_t line, EditOutcome& out);
    void setOverlayPreview();
    void moveLine(std::int32_t from, std::int32_t to, EditOutcome& out);
    void commonOk(story::CommandKind kind, std::int32_t line, EditOutcome& out);
    void onBoxDialog(story::CommandKind kind, std::int32_t code, std::int32_t line,
                     EditOutcome& out);
    void savePageAndBeginNext(EditOutcome& out);
    void goToPage(std::int32_t number, EditOutcome& out);
    void linkPages(std::int32_t from, std::int32_t to, EditOutcome& out);
    void emptyPage();
    void report(const std::string& text, std::string_view caption) const;
    std::filesystem::path folder() const { return projects_.projectFolder(); }

    ProjectData& data_;
    const ProjectOperations& projects_;
    MessageBoxSink messages_;
    QuestionSink questions_;
    DialogValues values_;
    std::string pictureName_;
    std::int32_t previewAlpha_ = -1;
    std::uint32_t previewKey_ = 0xFFFFFFFFu;
    EditHistory history_;
    PageSnapshot editStart_;  // the page as it was when the open dialog began its edit
};

}  // namespace editor

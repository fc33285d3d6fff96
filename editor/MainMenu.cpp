/*
 * Builds the four menus of the editor's menu bar from lists of command ids and texts. Each action
 * is named with its id in decimal and calls the shared command function with that id. menuAction
 * finds an action again by that name, which is how the shortcuts and the enabled states are set.
 */
#include "editor/MainMenu.h"

#include <initializer_list>
#include <utility>

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace editor {
namespace {

using Items = std::initializer_list<std::pair<int, const char*>>;

// Adds one menu to the bar with its actions in list order and returns it, so callers can hook its
// own signals.
QMenu* addPopup(QMenuBar& bar, const char* title, Items items,
                const std::function<void(int)>& command) {
    QMenu* popup = bar.addMenu(QString::fromUtf8(title));
    for (const auto& [id, text] : items) {
        QAction* action = popup->addAction(QString::fromUtf8(text));
        // The decimal id is the only handle menuAction uses to find the action.
        action->setObjectName(QString::number(id));
        // The lambda holds its own copy of command and the id, and the connection's context is the
        // menu, so it lasts as long as the menu does.
        QObject::connect(action, &QAction::triggered, popup, [command, id] { command(id); });
    }
    return popup;
}

}  // namespace

void buildMainMenu(QMenuBar& bar, const std::function<void(int)>& command,
                   const std::function<void()>& editMenuOpening) {
    bar.setObjectName(QStringLiteral("mainmenu"));
    addPopup(
        bar, "ファイル",
        {{kMenuNewProject, "新規作成"}, {kMenuOpen, "開く"}, {kMenuSaveImage, "表示画像を保存"}},
        command);
    QMenu* edit = addPopup(bar, "編集",
                           {{kMenuCopyScript, "スクリプトのコピー"},
                            {kMenuPasteScript, "スクリプトの貼り付け"},
                            {kMenuUndo, "元に戻す"},
                            {kMenuRedo, "やり直し"}},
                           command);
    // The keys work while the menu is closed too, as long as the main window has the focus.
    menuAction(bar, kMenuUndo)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Redo gets two key sequences. Either one triggers the action.
    menuAction(bar, kMenuRedo)
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Runs the caller's refresh before the pop-up appears, so the enabled states match the current
    // page and clipboard.
    QObject::connect(edit, &QMenu::aboutToShow, edit, editMenuOpening);
    addPopup(bar, "実行", {{kMenuRun, "実行"}}, command);
    addPopup(bar, "ヘルプ", {{kMenuVersion, "バージョン情報"}}, command);
}

// Searches the bar's children recursively and returns nullptr if no action has that id.
QAction* menuAction(QMenuBar& bar, int id) { return bar.findChild<QAction*>(QString::number(id)); }

}  // namespace editor

#pragma once

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace editor {

// The menu commands of `mainmenu`.
inline constexpr int kMenuOpen = 40001;
inline constexpr int kMenuNewProject = 40002;
inline constexpr int kMenuCopyScript = 40003;
inline constexpr int kMenuPasteScript = 40004;
inline constexpr int kMenuSaveImage = 40005;
inline constexpr int kMenuVersion = 40006;
inline constexpr int kMenuRun = 40007;
inline constexpr int kMenuUndo = 40008;
inline constexpr int kMenuRedo = 40009;

// Builds `mainmenu` into the menu bar: "ファイル" (新規作成, 開く, 表示画像を保存), "編集"
// (スクリプトのコピー, スクリプトの貼り付け, 元に戻す Ctrl+Z, やり直し Ctrl+Shift+Z and Ctrl+Y),
// "実行" (実行), "ヘルプ" (バージョン情報). Each
// action is named by its id and calls `command` with it; `editMenuOpening` runs before the
// "編集" pop-up shows, so its items' states are current.
void buildMainMenu(QMenuBar& bar, const std::function<void(int)>& command,
                   const std::function<void()>& editMenuOpening);

// The action of a menu command in the bar.
QAction* menuAction(QMenuBar& bar, int id);

}  // namespace editor

/*
 * Builds the right-click menu from a fixed table and turns each action's trigger into one
 * commandChosen signal carrying that item's id, so the owner handles every item in a single slot.
 */
#include "player/window/PlayerMenu.h"

#include <QAction>

namespace lumetto {
namespace {

struct MenuItem {
    MenuCommand id;
    const char* text;
};

constexpr MenuItem kItems[] = {
    {kMenuLoad, "読み込み"},
    {kMenuSave, "保存"},
    {kMenuSwitchScreen, "画面切り替え"},
    {kMenuQuit, "終了"},
    {kMenuVersion, "バージョン情報"},
};

}  // namespace

PlayerMenu::PlayerMenu(QWidget* owner) : QObject(owner), menu_(owner) {
    for (const MenuItem& item : kItems) {
        QAction* action = menu_.addAction(QString::fromUtf8(item.text));
        action->setData(static_cast<int>(item.id));
        const int id = item.id;
        // Using `this` as the context object ties the connection to this PlayerMenu, so the slot
        // stops firing once it is destroyed.
        connect(action, &QAction::triggered, this, [this, id] { emit commandChosen(id); });
    }
}

void PlayerMenu::popup(QPoint globalPosition) { menu_.exec(globalPosition); }

}  // namespace lumetto

#pragma once

#include <QMenu>
#include <QObject>

namespace lumetto {

// Command ids of the right-click menu.
enum MenuCommand : int {
    kMenuLoad = 1025,
    kMenuSave = 1026,
    kMenuSwitchScreen = 1027,
    kMenuQuit = 1028,
    kMenuVersion = 1044,
};

// The right-click popup menu: load, save, screen switch, quit and version, in that order.
// Each action carries its command id as data.
class PlayerMenu final : public QObject {
    Q_OBJECT

public:
    explicit PlayerMenu(QWidget* owner);

    QMenu& menu() { return menu_; }
    // Shows the menu at a screen position and waits until it closes.
    void popup(QPoint globalPosition);

signals:
    void commandChosen(int id);

private:
    QMenu menu_;
};

}  // namespace lumetto

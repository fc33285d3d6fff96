#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "editor/dialogs/CommandDialog.h"
#include "editor/dialogs/Cp932Text.h"

namespace editor::testing {

// The control of a dialog with the given resource id; fails the test when it is missing.
template <typename Control>
Control& control(QWidget& dialog, int id) {
    auto* found = dialog.findChild<Control*>(QString::number(id));
    if (!found) {
        ADD_FAILURE() << "no control " << id;
        throw std::runtime_error("missing control");
    }
    return *found;
}

inline QStringList entries(const QComboBox& combo) {
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i) texts << combo.itemText(i);
    return texts;
}

inline QStringList entries(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
    return texts;
}

// Picks an entry of a combo as the author does.
inline void pickEntry(QComboBox& combo, int index) {
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

// CP932 bytes of a text.
inline std::string cp932(const QString& text) { return toCp932(text).value(); }

// Every request a dialog notified with.
class Requests {
public:
    explicit Requests(CommandDialog& dialog) {
        QObject::connect(&dialog, &CommandDialog::notify,
                         [this, &dialog] { codes.push_back(dialog.request); });
    }
    std::vector<std::int32_t> codes;
};

}  // namespace editor::testing

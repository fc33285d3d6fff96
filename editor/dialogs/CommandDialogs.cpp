/*
 * Constructs each of the ten command dialogs by passing the base its resource id, its notification
 * message, its title and its size in dialog units. The notification offset rises by one with the
 * resource id, so 111 notifies with kWmUser + 2 and 120 with kWmUser + 11.
 */
#include "editor/dialogs/CommandDialogs.h"

namespace editor {

BackgroundDialog::BackgroundDialog(QWidget* parent)
    : CommandDialog(111, kWmUser + 2, QStringLiteral("背景"), 99, 109, parent) {}

OverlayDialog::OverlayDialog(QWidget* parent)
    : CommandDialog(112, kWmUser + 3, QStringLiteral("重ね合わせ"), 99, 175, parent) {}

// The text and choice dialogs share the largest size, 254 x 199 units.
TextDialog::TextDialog(QWidget* parent)
    : CommandDialog(113, kWmUser + 4, QStringLiteral("文字表示"), 254, 199, parent) {}

NextPageDialog::NextPageDialog(QWidget* parent)
    : CommandDialog(114, kWmUser + 5, QStringLiteral("次へ"), 159, 55, parent) {}

MusicDialog::MusicDialog(QWidget* parent)
    : CommandDialog(115, kWmUser + 6, QStringLiteral("音楽"), 109, 99, parent) {}

SoundDialog::SoundDialog(QWidget* parent)
    : CommandDialog(116, kWmUser + 7, QStringLiteral("効果音"), 109, 99, parent) {}

ChoiceDialog::ChoiceDialog(QWidget* parent)
    : CommandDialog(117, kWmUser + 8, QStringLiteral("選択肢"), 254, 199, parent) {}

VariableDialog::VariableDialog(QWidget* parent)
    : CommandDialog(118, kWmUser + 9, QStringLiteral("変数"), 163, 95, parent) {}

BranchDialog::BranchDialog(QWidget* parent)
    : CommandDialog(119, kWmUser + 10, QStringLiteral("変数で分岐"), 219, 95, parent) {}

PauseDialog::PauseDialog(QWidget* parent)
    : CommandDialog(120, kWmUser + 11, QStringLiteral("時間稼ぎ"), 79, 59, parent) {}

}  // namespace editor

#pragma once

#include "editor/dialogs/CommandDialog.h"

namespace editor {

// The first private window message; the dialogs notify with kWmUser + 2 to + 11.
inline constexpr int kWmUser = 0x0400;

// The ten command dialogs, one per command kind, with their resource numbers, titles, sizes
// and notifications. Each holds OK and "ｷｬﾝｾﾙ"; the controls of its command are its own.

class BackgroundDialog final : public CommandDialog {
public:
    explicit BackgroundDialog(QWidget* parent);
};

class OverlayDialog final : public CommandDialog {
public:
    explicit OverlayDialog(QWidget* parent);

protected:
    std::int32_t fillingRequest() const override { return kIgnore; }
};

class TextDialog final : public CommandDialog {
public:
    explicit TextDialog(QWidget* parent);

protected:
    std::int32_t fillingRequest() const override { return kIgnore; }
};

class NextPageDialog final : public CommandDialog {
public:
    explicit NextPageDialog(QWidget* parent);
};

class MusicDialog final : public CommandDialog {
public:
    explicit MusicDialog(QWidget* parent);
};

class SoundDialog final : public CommandDialog {
public:
    explicit SoundDialog(QWidget* parent);
};

class ChoiceDialog final : public CommandDialog {
public:
    explicit ChoiceDialog(QWidget* parent);

protected:
    std::int32_t fillingRequest() const override { return kIgnore; }
};

class VariableDialog final : public CommandDialog {
public:
    explicit VariableDialog(QWidget* parent);
};

class BranchDialog final : public CommandDialog {
public:
    explicit BranchDialog(QWidget* parent);
};

class PauseDialog final : public CommandDialog {
public:
    explicit PauseDialog(QWidget* parent);
};

}  // namespace editor

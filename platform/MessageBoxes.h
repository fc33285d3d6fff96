#pragma once

#include <string>

#include "platform/GlobalSeam.h"

class QWidget;

namespace platform {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { Information, Question, Warning };
enum class MessageAnswer { Ok, Yes, No };

/// One message box: UTF-8 text and caption, its buttons and its icon.
struct Message {
    std::string text;
    std::string caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Information;
};

/// Shows message boxes and returns the button chosen. Programs never open a box
/// themselves: they go through showMessage, so tests can answer and read every box.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    /// Shows the message and waits for the answer.
    virtual MessageAnswer show(const Message& message) = 0;
};

/// The real boxes: a modal QMessageBox over the given parent (none: a top-level box).
class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr);
    MessageAnswer show(const Message& message) override;

private:
    QWidget* parent_;
};

/// The process-wide boxes: a top-level QtMessageBoxes unless a ScopedMessageBoxes replaced it.
MessageBoxes& globalMessageBoxes();

/// Replaces the process-wide boxes while it lives; the previous ones come back after.
using ScopedMessageBoxes = ScopedSeam<MessageBoxes>;

/// Shows the message through the window's own boxes when it has some, else the global ones.
MessageAnswer showMessage(const Message& message, MessageBoxes* windowBoxes = nullptr);

}  // namespace platform

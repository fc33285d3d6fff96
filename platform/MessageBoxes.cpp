/*
 * Shows message boxes with Qt and sends each message either to a window's own MessageBoxes or to
 * the process-wide one, which a ScopedMessageBoxes can replace. showMessage picks where it goes;
 * QtMessageBoxes builds a modal QMessageBox from the UTF-8 caption and text and turns the button
 * pressed into a MessageAnswer.
 */
#include "platform/MessageBoxes.h"

#include <QMessageBox>

namespace platform {
namespace {

// Information, and any value outside the enumeration, gets the Information icon.
QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            break;
    }
    return QMessageBox::Information;
}

}  // namespace

QtMessageBoxes::QtMessageBoxes(QWidget* parent) : parent_(parent) {}

MessageAnswer QtMessageBoxes::show(const Message& message) {
    const bool yesNo = message.buttons == MessageButtons::YesNo;
    QMessageBox box(toQtIcon(message.icon), QString::fromUtf8(message.caption),
                    QString::fromUtf8(message.text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent_);
    // exec blocks in a local event loop until the box closes; an Ok box answers Ok however it was
    // closed.
    const int chosen = box.exec();
    if (!yesNo) return MessageAnswer::Ok;
    // Closing the box without a button is the safe answer: No.
    return chosen == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

MessageBoxes& globalMessageBoxes() {
    // Made on first use with no parent and kept for the whole process; a live ScopedMessageBoxes
    // is used in its place.
    static QtMessageBoxes topLevelBoxes;
    return ScopedMessageBoxes::current(topLevelBoxes);
}

MessageAnswer showMessage(const Message& message, MessageBoxes* windowBoxes) {
    return (windowBoxes ? *windowBoxes : globalMessageBoxes()).show(message);
}

}  // namespace platform

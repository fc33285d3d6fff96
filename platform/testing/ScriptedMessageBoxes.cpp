/*
 * Every message is recorded before it is answered. OK-only boxes get OK without touching the
 * queue. Questions take the oldest prepared answer, or get No and raise the unanswered count when
 * none is left.
 */
#include "platform/testing/ScriptedMessageBoxes.h"

namespace platform {

void ScriptedMessageBoxes::prepare(MessageAnswer answer) { answers_.push_back(answer); }

MessageAnswer ScriptedMessageBoxes::show(const Message& message) {
    shown_.push_back(message);
    if (message.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (answers_.empty()) {
        ++unanswered_;
        return MessageAnswer::No;
    }
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::vector<std::string> ScriptedMessageBoxes::texts() const {
    std::vector<std::string> result;
    for (const Message& message : shown_) result.push_back(message.text);
    return result;
}

}  // namespace platform

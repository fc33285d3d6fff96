#pragma once

#include <deque>
#include <vector>

#include "platform/MessageBoxes.h"

namespace platform {

/// Answers message boxes without a person: records every message shown and answers
/// Yes/No questions from prepared answers, in order. OK boxes are answered OK and use
/// no prepared answer. A question with no answer left is answered No and counted.
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    /// Queues the answer to the next Yes/No question.
    void prepare(MessageAnswer answer);
    MessageAnswer show(const Message& message) override;

    /// Every message shown so far, oldest first.
    const std::vector<Message>& shown() const { return shown_; }
    /// The texts of the messages shown so far, oldest first.
    std::vector<std::string> texts() const;
    /// The number of questions that found no prepared answer.
    int unanswered() const { return unanswered_; }
    /// The number of prepared answers not used yet.
    std::size_t pending() const { return answers_.size(); }

private:
    std::deque<MessageAnswer> answers_;
    std::vector<Message> shown_;
    int unanswered_ = 0;
};

}  // namespace platform

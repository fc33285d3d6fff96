#pragma once

#include "platform/MessageBoxes.h"

namespace editor {

// Message boxes for runs without a person (CORVANE_MESSAGES_TO_STDERR set): each message is
// written to the standard error as "caption: text" and answered at once, a question with No,
// the answer that changes nothing.
class StderrMessageBoxes final : public platform::MessageBoxes {
public:
    platform::MessageAnswer show(const platform::Message& message) override;

    static constexpr const char* kEnvironmentVariable = "CORVANE_MESSAGES_TO_STDERR";
};

}  // namespace editor

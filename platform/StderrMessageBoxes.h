#pragma once

#include "platform/MessageBoxes.h"

namespace platform {

// Message boxes for runs without a person: each message is written to the standard error as
// "caption: text" and answered at once, a question with No, the answer that changes nothing.
// Each program selects them with an environment variable of its own.
class StderrMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(const Message& message) override;
};

}  // namespace platform

/*
 * Prints each message and flushes at once, so the line is out even if the process ends right
 * after.
 */
#include "platform/StderrMessageBoxes.h"

#include <cstdio>

namespace platform {

MessageAnswer StderrMessageBoxes::show(const Message& message) {
    std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
    std::fflush(stderr);
    return message.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

}  // namespace platform

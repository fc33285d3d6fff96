/*
 * Writes each message to the standard error as caption and text, flushes, then answers at once: No
 * for a Yes/No question, Ok otherwise.
 */
#include "editor/StderrMessageBoxes.h"

#include <cstdio>

namespace editor {

platform::MessageAnswer StderrMessageBoxes::show(const platform::Message& message) {
    std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
    std::fflush(stderr);
    return message.buttons == platform::MessageButtons::YesNo ? platform::MessageAnswer::No
                                                              : platform::MessageAnswer::Ok;
}

}  // namespace editor

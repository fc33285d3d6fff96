/*
 * Passes a report to the message sink, dropping it when none is set.
 */
#include "story/Messages.h"

namespace story {

void report(const MessageSink& sink, const std::string& utf8Text) {
    if (sink) {
        sink(utf8Text);
    }
}

}  // namespace story

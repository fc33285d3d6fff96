#pragma once

#include <functional>
#include <string>

namespace story {

// Receives each message the story library reports, as the exact Japanese text in UTF-8.
// The program shows it in a message box and adds the caption; an empty sink drops it.
using MessageSink = std::function<void(const std::string& utf8Text)>;

// Calls the sink when there is one.
void report(const MessageSink& sink, const std::string& utf8Text);

}  // namespace story

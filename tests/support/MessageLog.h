#pragma once

#include <string>
#include <vector>

namespace test_support {

// Collects the messages a library call reports.
struct MessageLog {
    std::vector<std::string> texts;
    auto sink() {
        return [this](const std::string& text) { texts.push_back(text); };
    }
};

}  // namespace test_support

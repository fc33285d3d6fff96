#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes bytes to a file below the folder, creating its parent folders.
    void write(const std::filesystem::path& relative, std::string_view bytes) const;
    // The bytes of a file below the folder (empty when it is missing).
    std::string read(const std::filesystem::path& relative) const;

private:
    std::filesystem::path path_;
};

// Joins lines with CR LF after each, as story files are written.
std::string crlfLines(const std::vector<std::string>& lines);

// Collects the messages a library call reports.
struct MessageLog {
    std::vector<std::string> texts;
    auto sink() {
        return [this](const std::string& text) { texts.push_back(text); };
    }
};

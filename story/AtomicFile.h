#pragma once

#include <filesystem>
#include <string_view>

namespace story {

// Replaces `target` with `bytes`: writes a temporary file in the same folder, flushes it
// to disk and renames it over the target. A crash or a full disk never leaves a torn
// file; when anything fails the old file stays exactly as it was and false is returned.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace story

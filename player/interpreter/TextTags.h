#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "story/PageScript.h"

namespace player {

// The line with its variable references ("#p<n>#") replaced by the values, or the line
// unchanged when no reference was valid. Every tag is dropped from a changed line; a "#"
// with no closing "#" among the next 16 bytes takes those bytes with it. The new line is at
// most 255 bytes and never ends in half a double-byte character.
std::string replaceVariableTags(const std::string& line,
                                const std::vector<std::int32_t>& variables);

// Replaces the references in every shown line of the block.
void prepareBlock(story::TextBlock& block, const std::vector<std::int32_t>& variables);

}  // namespace player

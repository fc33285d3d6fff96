#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "story/CommandLines.h"

namespace player {

// Param and Sepa on the story variables: signed 32-bit values that wrap around.

// Applies a Param command to the variables. An index outside the list counts as 0; an
// unknown operation or useNumber changes nothing. "rand" draws from `random`, giving
// 0 to |m| - 1.
void applyParam(const story::ParamCommand& command, std::vector<std::int32_t>& variables,
                std::mt19937& random);

// Whether a Sepa command's test holds (false for an unknown operation or useNumber, and
// when there are no variables).
bool sepaTestHolds(const story::SepaCommand& command, const std::vector<std::int32_t>& variables);

// The arithmetic of the Param operations 0 to 6 except "rand"; t / 0 leaves t, t mod 0 is
// taken mod 1, and INT32_MIN / -1 gives INT32_MIN (its remainder 0).
std::int32_t applyOperation(std::int32_t operation, std::int32_t target, std::int32_t operand);

}  // namespace player

/*
 * Applies the Param and Sepa commands to the story's signed 32-bit variables. applyParam picks the
 * target and operand through variableIndex, then either draws a random value or hands both to
 * applyOperation. applyOperation wraps add, subtract and multiply in unsigned arithmetic, and
 * keeps divide and modulo away from zero divisors and the INT32_MIN / -1 trap. sepaTestHolds reads
 * the same two values and compares them. The random engine belongs to the caller, so its state
 * carries across calls.
 */
#include "player/interpreter/StoryVariables.h"

#include <cstdlib>

namespace player {
namespace {

// The enumerators are the operation codes the commands carry, from Assign as 0 to Divide as 6;
// applyOperation has no Random case, so it returns the target unchanged for code 3.
enum Operation : std::int32_t { Assign, Add, Subtract, Random, Modulo, Multiply, Divide };
enum Comparison : std::int32_t { Equal, Greater, Less };

constexpr std::int32_t kMin = INT32_MIN;

// Two's-complement wrap-around: the sum, difference and product are taken in unsigned
// arithmetic, where overflow is defined, and converted back.
std::int32_t wrap(std::uint32_t value) { return static_cast<std::int32_t>(value); }

// A zero divisor leaves the target, e.g. quotient(7, 0) is 7; otherwise C++ division truncates
// toward zero, so -7 / 2 gives -3.
std::int32_t quotient(std::int32_t t, std::int32_t x) {
    if (x == 0) {
        return t;
    }
    if (t == kMin && x == -1) {
        return kMin;  // the true quotient 2^31 wraps to itself
    }
    return t / x;
}

// A zero divisor becomes 1, so t mod 0 is always 0; the sign follows t as in C++, e.g. -7 % 3
// gives -1.
std::int32_t remainder(std::int32_t t, std::int32_t x) {
    const std::int32_t m = x == 0 ? 1 : x;
    if (m == -1) {
        return 0;  // avoids INT32_MIN % -1, which traps
    }
    return t % m;
}

// The index as the commands use it: one outside the list means variable 0.
std::size_t variableIndex(std::int32_t index, std::size_t count) {
    // For example, index -1 and index 10 with 10 variables both select variable 0; callers check
    // that the list is not empty before indexing with it.
    return index >= 0 && static_cast<std::size_t>(index) < count ? static_cast<std::size_t>(index)
                                                                 : 0;
}

// Draws uniformly from 0 to |x| - 1, with x == 0 treated as 1 so the result is 0; the magnitude is
// negated in unsigned arithmetic, so INT32_MIN gives 2^31 and the largest draw, 2^31 - 1, still
// fits an int32.
std::int32_t randomBelow(std::int32_t x, std::mt19937& random) {
    const std::uint32_t magnitude =
        x == 0 ? 1u : (x < 0 ? 0u - static_cast<std::uint32_t>(x) : static_cast<std::uint32_t>(x));
    std::uniform_int_distribution<std::uint32_t> draw(0, magnitude - 1);
    return static_cast<std::int32_t>(draw(random));
}

}  // namespace

// Both values are cast to unsigned first so that overflow is defined, e.g. INT32_MAX + 1 becomes
// 2^31 unsigned, which wrap turns into INT32_MIN.
std::int32_t applyOperation(std::int32_t operation, std::int32_t target, std::int32_t operand) {
    const auto t = static_cast<std::uint32_t>(target);
    const auto x = static_cast<std::uint32_t>(operand);
    switch (operation) {
        case Assign:
            return operand;
        case Add:
            return wrap(t + x);
        case Subtract:
            return wrap(t - x);
        case Modulo:
            return remainder(target, operand);
        case Multiply:
            return wrap(t * x);
        case Divide:
            return quotient(target, operand);
        default:
            return target;
    }
}

void applyParam(const story::ParamCommand& command, std::vector<std::int32_t>& variables,
                std::mt19937& random) {
    // Any useNumber other than 0 or 1 leaves every variable alone; an empty list has no variable 0
    // to fall back on.
    if (variables.empty() || (command.useNumber != 0 && command.useNumber != 1)) {
        return;
    }
    std::int32_t& target = variables[variableIndex(command.target, variables.size())];
    // A useNumber of 1 takes the literal number as operand, and 0 reads another variable.
    const std::int32_t operand =
        command.useNumber == 1
            ? command.number
            : variables[variableIndex(command.operandVariable, variables.size())];
    if (command.operation == Random) {
        target = randomBelow(operand, random);
    } else {
        target = applyOperation(command.operation, target, operand);
    }
}

// The operand is selected as in applyParam; the comparison is signed.
bool sepaTestHolds(const story::SepaCommand& command, const std::vector<std::int32_t>& variables) {
    if (variables.empty() || (command.useNumber != 0 && command.useNumber != 1)) {
        return false;
    }
    const std::int32_t a = variables[variableIndex(command.target, variables.size())];
    const std::int32_t y =
        command.useNumber == 1
            ? command.number
            : variables[variableIndex(command.operandVariable, variables.size())];
    switch (command.operation) {
        case Equal:
            return a == y;
        case Greater:
            return a > y;
        case Less:
            return a < y;
        default:
            return false;
    }
}

}  // namespace player

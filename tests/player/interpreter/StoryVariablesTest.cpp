/*
 * Checks the helpers behind variable commands. applyOperation turns an operation code, a value and
 * an operand into a wrapped 32-bit result. applyParam takes its operand from a variable or a
 * literal number and writes the result back into the variable list. sepaTestHolds compares a
 * variable with a variable or a number. Indices outside the list fall back to variable 0, and
 * codes outside the handled set either leave values unchanged or make the test false.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "player/interpreter/StoryVariables.h"

namespace player {
namespace {

// One row of the operation table: the code, the value before, the operand and the value
// applyOperation must return.
struct OperationCase {
    const char* name;
    std::int32_t operation;
    std::int32_t target;
    std::int32_t operand;
    std::int32_t expected;
};

class ParamOperation : public ::testing::TestWithParam<OperationCase> {};

TEST_P(ParamOperation, GivesTheWrappedThirtyTwoBitResult) {
    const OperationCase& c = GetParam();
    EXPECT_EQ(applyOperation(c.operation, c.target, c.operand), c.expected);
}

// Codes used here: 0 assigns, 1 adds, 2 subtracts, 4 takes the remainder, 5 multiplies and 6
// divides. Overflow wraps, so INT_MAX + 1 gives INT_MIN. Division or remainder by zero, and
// INT_MIN with -1, give the listed value instead of trapping.
INSTANTIATE_TEST_SUITE_P(
    Table, ParamOperation,
    ::testing::Values(OperationCase{"Assign", 0, 3, -9, -9}, OperationCase{"Add", 1, 3, 5, 8},
                      OperationCase{"AddWraps", 1, INT_MAX, 1, INT_MIN},
                      OperationCase{"SubtractWraps", 2, INT_MIN, 1, INT_MAX},
                      OperationCase{"ModuloSignOfDividend", 4, -7, 3, -1},
                      OperationCase{"ModuloZeroTakesOne", 4, 7, 0, 0},
                      OperationCase{"ModuloMinusOneOfMin", 4, INT_MIN, -1, 0},
                      OperationCase{"Multiply", 5, 7, 3, 21},
                      OperationCase{"MultiplyWraps", 5, 65536, 65536, 0},
                      OperationCase{"MultiplyMinByMinusOne", 5, INT_MIN, -1, INT_MIN},
                      OperationCase{"DivideTruncates", 6, 7, 2, 3},
                      OperationCase{"DivideNegativeTruncatesToZero", 6, -7, 2, -3},
                      OperationCase{"DivideByZeroLeavesTarget", 6, 7, 0, 7},
                      OperationCase{"DivideMinByMinusOne", 6, INT_MIN, -1, INT_MIN},
                      OperationCase{"UnknownOperationLeavesTarget", 7, 4, 1, 4},
                      OperationCase{"NegativeOperationLeavesTarget", -1, 4, 1, 4}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Field order is target, operation, operand, number, useNumber. With useNumber 1 the number is the
// operand; with 0 the variable indexed by operand is.
story::ParamCommand param(std::int32_t target, std::int32_t operation, std::int32_t operand,
                          std::int32_t number, std::int32_t useNumber) {
    return story::ParamCommand{target, operation, operand, number, useNumber};
}

TEST(ApplyParam, TakesTheOperandFromAVariableOrTheNumber) {
    std::mt19937 random(1);
    std::vector<std::int32_t> variables{3, 10, 0};
    applyParam(param(0, 1, 0, 5, 1), variables, random);  // v0 += 5
    EXPECT_EQ(variables, (std::vector<std::int32_t>{8, 10, 0}));
    applyParam(param(0, 1, 1, 5, 0), variables, random);  // v0 += v1
    EXPECT_EQ(variables[0], 18);
    applyParam(param(0, 6, 2, 0, 0), variables, random);  // v0 /= v2 (0): unchanged
    EXPECT_EQ(variables[0], 18);
    applyParam(param(0, 0, 0, 1, 2), variables, random);  // useNumber 2: nothing
    EXPECT_EQ(variables[0], 18);
}

TEST(ApplyParam, IndexOutsideTheVariablesMeansVariableZero) {
    std::mt19937 random(1);
    std::vector<std::int32_t> variables{1, 2, 3};
    applyParam(param(99, 0, 0, 7, 1), variables, random);
    EXPECT_EQ(variables, (std::vector<std::int32_t>{7, 2, 3}));
    applyParam(param(2, 0, -4, 0, 0), variables, random);  // operand variable -4 -> 0
    EXPECT_EQ(variables[2], 7);

    // An empty list must stay empty: nothing is written and nothing is grown.
    std::vector<std::int32_t> none;
    applyParam(param(0, 0, 0, 7, 1), none, random);  // a project without variables
    EXPECT_TRUE(none.empty());
}

// Operation 3 draws from 0 up to but not including the number's magnitude, so 6 and -6 both give
// 0..5 and 0 gives only 0. The magnitude of INT_MIN does not fit in 32 bits, so that case only
// checks for non-negative values.
TEST(ApplyParam, RandomStaysBelowTheOperandAndVaries) {
    std::mt19937 random(42);
    struct Case {
        std::int32_t number;
        std::int32_t bound;  // 0: the whole non-negative range
    };
    for (const Case c : {Case{6, 6}, Case{0, 1}, Case{-6, 6}, Case{INT_MIN, 0}}) {
        std::set<std::int32_t> seen;
        for (int draw = 0; draw < 200; ++draw) {
            // A fresh one-variable list for each draw, so each result reflects the draw alone.
            std::vector<std::int32_t> variables{0};
            applyParam(param(0, 3, 0, c.number, 1), variables, random);
            EXPECT_GE(variables[0], 0) << c.number;
            if (c.bound > 0) {
                EXPECT_LT(variables[0], c.bound) << c.number;
            }
            seen.insert(variables[0]);
        }
        // Every value comes up in 200 draws: the generator is not reseeded between them.
        const std::size_t expected = c.bound > 0 ? static_cast<std::size_t>(c.bound) : 200u;
        EXPECT_EQ(seen.size(), expected) << c.number;
    }
}

// The last two fields are kept fixed in these tests.
story::SepaCommand sepa(std::int32_t target, std::int32_t operation, std::int32_t operand,
                        std::int32_t number, std::int32_t useNumber) {
    return story::SepaCommand{target, operation, operand, number, useNumber, 120, 0};
}

// Operation 0 tests equality, 1 greater-than and 2 less-than, with the target variable on the
// left. An unknown operation, an unknown useNumber or an empty variable list makes the test false.
TEST(SepaTest, ComparesWithAVariableOrTheNumber) {
    const std::vector<std::int32_t> variables{11, 10};
    EXPECT_TRUE(sepaTestHolds(sepa(0, 1, 0, 10, 1), variables));   // 11 > 10
    EXPECT_FALSE(sepaTestHolds(sepa(1, 1, 0, 10, 1), variables));  // 10 > 10
    EXPECT_TRUE(sepaTestHolds(sepa(1, 2, 0, 0, 0), variables));    // 10 < v0
    EXPECT_TRUE(sepaTestHolds(sepa(1, 0, 0, 10, 1), variables));   // 10 = 10
    EXPECT_TRUE(sepaTestHolds(sepa(50, 0, 0, 11, 1), variables));  // index 50 -> v0
    EXPECT_FALSE(sepaTestHolds(sepa(0, 3, 0, 11, 1), variables));  // unknown operation
    EXPECT_FALSE(sepaTestHolds(sepa(0, 0, 0, 11, 2), variables));  // unknown useNumber
    EXPECT_FALSE(sepaTestHolds(sepa(0, 0, 0, 0, 1), {}));
}

}  // namespace
}  // namespace player

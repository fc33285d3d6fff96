// Param and Sepa inside pages: which page the next click leads to, which commands run.
#include "tests/player/interpreter/InterpreterFixture.h"

namespace player::testing {
namespace {

// One row of the table below; name becomes the test's suffix through the lambda at the end of
// INSTANTIATE_TEST_SUITE_P.
struct SepaCase {
    const char* name;
    std::vector<std::string> page;  // page 100; Wav commands mark what ran
    // The page the next click would lead to, or -1 when a click leads nowhere.
    std::int32_t pendingPage;
    // Names of the Wav files that actually played, in order, so a case can show which commands a
    // guard skipped.
    std::vector<std::string> sounds;
};

class Sepa : public InterpreterTest, public ::testing::WithParamInterface<SepaCase> {};

TEST_P(Sepa, ChoosesThePageOrGuardsTheCommandsAfterIt) {
    // Three variables, so that indexes 1 and 2 used by the variable-comparison case exist.
    writeProject(3);
    writePage(100, GetParam().page);
    startPlaying();
    EXPECT_EQ(interpreter->pendingPage(), GetParam().pendingPage);
    std::vector<std::string> sounds;
    for (const auto& call : host.callsStartingWith("sound ")) {
        // substr(6) removes the six characters of "sound ", leaving only the file name.
        sounds.push_back(call.substr(6));
    }
    EXPECT_EQ(sounds, GetParam().sounds);
}

// ChoosesWhenTrue and KeepsTheNextsPageWhenFalse differ only in the Param value (11 against 10),
// which changes the Sepa outcome and so the pending page, 120 against 110. ALaterNextOverrides
// shows that the last page-choosing command on the page wins. In the guard cases, a failing guard
// skips everything up to the next Next, or to the end of the page when there is none; the failing
// guard in GuardSkipsToTheNextNext skips a.wav but b.wav still plays.
INSTANTIATE_TEST_SUITE_P(
    Table, Sepa,
    ::testing::Values(SepaCase{"ChoosesWhenTrue",
                               {"Param,0,0,0,11,1", "Next,110,0", "Sepa,0,1,0,10,1,120,0"},
                               120,
                               {}},
                      SepaCase{"KeepsTheNextsPageWhenFalse",
                               {"Param,0,0,0,10,1", "Next,110,0", "Sepa,0,1,0,10,1,120,0"},
                               110,
                               {}},
                      SepaCase{"ALaterNextOverrides",
                               {"Param,0,0,0,11,1", "Sepa,0,1,0,10,1,120,0", "Next,110,0"},
                               110,
                               {}},
                      SepaCase{"GuardPassesWhenTrue",
                               {"Sepa,0,0,0,0,1,0,1", "Wav,a.wav,0", "Next,110,0"},
                               110,
                               {"a.wav"}},
                      SepaCase{"GuardSkipsToTheNextNext",
                               {"Sepa,0,0,0,1,1,0,1", "Text,1,0,0,10,10,12,0,0,0,-1,100,0,0", "/,x",
                                "Wav,a.wav,0", "Next,110,0", "Wav,b.wav,0"},
                               110,
                               {"b.wav"}},
                      SepaCase{"GuardWithoutLaterNextEndsThePage",
                               {"Sepa,0,0,0,1,1,0,1", "Wav,a.wav,0", "Wav,b.wav,0"},
                               -1,
                               {}},
                      SepaCase{"ConsecutiveGuardsEvaluateTheSecond",
                               {"Sepa,0,0,0,1,1,0,1", "Sepa,0,0,0,0,1,0,1", "Wav,a.wav,0"},
                               -1,
                               {"a.wav"}},
                      SepaCase{"FailingSecondGuardSkipsAsWell",
                               {"Sepa,0,0,0,1,1,0,1", "Sepa,0,0,0,1,1,0,1", "Wav,a.wav,0"},
                               -1,
                               {}},
                      SepaCase{"ComparesWithAVariable",
                               {"Param,1,0,0,5,1", "Sepa,1,0,2,0,0,130,0", "Param,2,0,0,5,1",
                                "Sepa,1,0,2,0,0,140,0"},
                               140,
                               {}},
                      SepaCase{"IndexOutOfRangeIsVariableZero",
                               {"Param,99,0,0,7,1", "Sepa,-3,0,0,7,1,150,0"},
                               150,
                               {}},
                      SepaCase{"UnknownOnlyIfTrueDoesNothing",
                               {"Sepa,0,0,0,0,1,160,2", "Wav,a.wav,0"},
                               -1,
                               {"a.wav"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Worked trace: variable 0 starts at 0, so the first run shows "5". The click follows Next,100
// back to the same page, and Param runs again, making it 10. The text "#p0#" is re-substituted on
// each run, so it then shows "10".
TEST_F(InterpreterTest, ParamChangesSurviveIntoLaterPagesAndAreReadFreshOnEveryVisit) {
    writeProject(2);
    writePage(100,
              {"Param,0,1,0,5,1", "Text,1,0,0,10,10,12,0,0,0,-1,0,0,0", "/,#p0#", "Next,100,0"});
    startPlaying();
    EXPECT_EQ(interpreter->page().blocks[0].lines[0], "5");
    interpreter->click(0, 0);
    EXPECT_EQ(interpreter->variables()[0], 10);
    EXPECT_EQ(interpreter->page().blocks[0].lines[0], "10");
}

}  // namespace
}  // namespace player::testing

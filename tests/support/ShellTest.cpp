#include "support/Shell.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/WorldTest.h"

namespace hayloft {
namespace {

// Counts the runs of a command in a file of the test's own.
class ShellTest : public testing::Test {
protected:
    // A command that ends with `ending` until it has run `times` times, and says "fine" after that. Its count starts
    // again.
    std::string EndsThus(const std::string& ending, int times) const {
        std::filesystem::remove(_runs);
        return fmt::format("echo >> '{0}'; if [ $(wc -l < '{0}') -le {1} ]; then echo '{2}'; exit 1; fi; echo fine",
                           _runs.string(), times, ending);
    }

    int Runs() const {
        std::ifstream file(_runs);
        return static_cast<int>(std::count(std::istreambuf_iterator<char>(file), {}, '\n'));
    }

    static constexpr const char* kBreakdown = "==1==LeakSanitizer has encountered a fatal error.";

private:
    std::filesystem::path _runs = TestFolder() / "runs";
};

TEST_F(ShellTest, RunsACommandOnceMoreOnlyWhenTheLeakCheckerBrokeDownAtItsEnd) {
    struct Case {
        const char* ending;
        int times;
        Rerun rerun;
        int runs;
        bool isBrokenDown;
    };
    for (const Case& c :
         {Case{kBreakdown, 1, Rerun::AfterLeakCheckerBreakdown, 2, false},
          {kBreakdown, 2, Rerun::AfterLeakCheckerBreakdown, 2, true},
          {kBreakdown, 1, Rerun::Never, 1, true},
          {"==1==ERROR: LeakSanitizer: detected memory leaks", 1, Rerun::AfterLeakCheckerBreakdown, 1, false}}) {
        const Outcome outcome = Shell(EndsThus(c.ending, c.times), std::chrono::minutes(1), c.rerun);
        EXPECT_EQ(Runs(), c.runs) << c.ending << " " << c.times;
        EXPECT_EQ(IsLeakCheckerBreakdown(outcome), c.isBrokenDown) << c.ending << " " << c.times;
        EXPECT_EQ(outcome.status, c.runs > c.times ? 0 : 1) << c.ending << " " << c.times;
    }
}

}  // namespace
}  // namespace hayloft

#include <gtest/gtest.h>

#include "platform/content/Resources.h"
#include "support/Shell.h"

namespace hayloft {
namespace {

#ifdef __SANITIZE_ADDRESS__
// The leak checker that ends each run of the sanitized build once crashed on a graphics library's thread-local block,
// which happened to start 16 bytes into a page, and broke off the runs of tests that launch the game.
TEST(LeakCheckerTest, LooksThroughALibrarysThreadLocalBlockWhereverItLies) {
    const Outcome outcome = Shell(fmt::format("'{}' '{}'", (ProgramFolder() / "leak-checker-probe").string(),
                                              (ProgramFolder() / "libleak-checker-library.so").string()));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "");
}
#endif

}  // namespace
}  // namespace hayloft

#include "platform/core/StandardErrorMute.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <optional>

#include "platform/core/Log.h"

namespace hayloft {
namespace {

using testing::HasSubstr;
using testing::Not;

// A driver talks while the sound device opens on one thread and the window on another: the game's own line must get
// through, and standard error must come back only when both are done.
TEST(StandardErrorMuteTest, OverlappingMutesLetTheGamesLinesThroughAndEndWithTheLast) {
    testing::internal::CaptureStderr();
    {
        std::optional<StandardErrorMute> window(std::in_place);
        const StandardErrorMute speakers;
        window.reset();
        std::fputs("driver chatter\n", stderr);
        Log::Warning("No sound device: playing silently");
    }
    std::fputs("after the mutes\n", stderr);
    const std::string heard = testing::internal::GetCapturedStderr();
    EXPECT_THAT(heard, HasSubstr("warning: No sound device: playing silently"));
    EXPECT_THAT(heard, Not(HasSubstr("driver chatter")));
    EXPECT_THAT(heard, HasSubstr("after the mutes"));
}

}  // namespace
}  // namespace hayloft

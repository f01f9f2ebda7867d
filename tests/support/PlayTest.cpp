/*
 * Starts, replaces and ends the game's Player for a test, and runs step text on it as a Script.
 */
#include "support/PlayTest.h"

#include <sstream>

#include "platform/content/Resources.h"
#include "platform/core/Text.h"
#include "play/Script.h"

namespace hayloft {

PlayTest::~PlayTest() {
    // The player goes first, so that errors logged while the game shuts down are checked too.
    _player.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void PlayTest::Launch(PlayOptions options) {
    _player.emplace(std::move(options));
}

void PlayTest::LaunchFixture(PlayOptions options) {
    options.content = ProgramFolder() / "test-content";
    Launch(std::move(options));
}

std::string PlayTest::Do(std::string_view steps) {
    const std::vector<std::string_view> words = Split(steps, ' ');
    std::ostringstream out;
    Script({words.begin(), words.end()}).Run(*_player, out);
    return out.str();
}

}  // namespace hayloft

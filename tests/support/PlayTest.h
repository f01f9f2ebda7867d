#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/reflect/DataNode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "play/Player.h"

namespace hayloft {

// The whole game, played by touch. The test fails if the game leaves an error line that it has not taken.
class PlayTest : public testing::Test {
protected:
    ~PlayTest() override;

    // Starts the game, ending any earlier run.
    void Launch(PlayOptions options = {});
    // The same on the content baked from tests/content/.
    void LaunchFixture(PlayOptions options);

    // Runs steps as hayloft-play takes them, separated by spaces, and gives what they print.
    std::string Do(std::string_view steps);
    DataNode Dump() { return DataNode::Parse(Do("dump")); }
    Player& Game() { return *_player; }
    std::vector<std::string> TakeErrors() { return _log.Take(Log::Level::Error); }

    // The components of a class on active objects whose path contains `part`.
    template <class T>
    static std::vector<T*> All(std::string_view part = "") {
        std::vector<T*> all = World::Get<Scene>().FindAll<T>();
        std::erase_if(all, [&](const T* one) {
            return !one->Object().IsActive() || one->Object().Path().find(part) == std::string::npos;
        });
        return all;
    }

    // The first of them. Throws when there is none.
    template <class T>
    static T& First(std::string_view part = "") {
        return *All<T>(part).at(0);
    }

private:
    LogRecorder _log;
    std::optional<Player> _player;
};

}  // namespace hayloft

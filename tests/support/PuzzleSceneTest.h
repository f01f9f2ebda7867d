#pragma once

#include <functional>

#include "audio/SoundTypes.h"
#include "common/LevelType.h"
#include "platform/reflect/Links.h"
#include "support/PlayTest.h"
#include "support/WorldTest.h"
#include "touch/TouchObject.h"

namespace hayloft {

// A shipped puzzle scene, played by touch. Objects go by their paths in the template, such as "Cow" or "Cow/Mouth".
class PuzzleSceneTest : public PlayTest {
protected:
    static constexpr IntVec2 kTablet{1024, 768};
    // Held upright, it shows the same 4:3 picture between two borders.
    static constexpr IntVec2 kUpright{768, 1024};
    static constexpr IntVec2 kWide{1920, 1080};
    static constexpr IntVec2 kWidest{2520, 1080};
    // A 32:9 monitor, and a strip of 51:1: each shows the widest picture between two borders at its sides.
    static constexpr IntVec2 kDoubleWide{5120, 1440};
    static constexpr IntVec2 kStrip{4096, 80};

    // The narrowest screen is the default, since every play has to work there.
    void Open(LEVEL_TYPE level, IntVec2 size = kTablet, std::uint32_t seed = 1);
    // With every piece placed and at rest, and the panel gone.
    void OpenSolved(LEVEL_TYPE level, IntVec2 size = kTablet, std::uint32_t seed = 1);
    void Wait(float seconds) { Game().Wait(seconds); }

    static SceneObject& Find(std::string_view path);
    // The first such component on that object or under it. Throws when there is none.
    template <class T>
    static T& Find(std::string_view path) {
        return *Find(path).GetComponentsInChildren<T>().at(0);
    }
    static Vec2 PositionOf(std::string_view path) { return Find(path).GetTransform().Position(); }
    // The centre of its hit area.
    static Vec2 CenterOf(std::string_view path);

    void Tap(std::string_view path) { Game().Tap(CenterOf(path)); }
    // Presses it, and keeps the finger down.
    void Grab(std::string_view path) { GrabAt(CenterOf(path)); }
    void GrabAt(Vec2 place);
    // Moves the finger so that the middle of what it holds comes to that place, and stays there.
    void CarryTo(Vec2 place);
    // Grabs a thing, or what that hands to the finger, and holds it at another's position until Release.
    void Carry(std::string_view path, std::string_view onto);
    void Release();
    // What the finger drags, or none.
    static TouchObject* Held();

    // The ground that a walker covered in a second, and how fast its "walk" played, over one step of its walk.
    struct WalkStep {
        float speed = 0;
        float pace = 0;
    };
    // Watches it for that many steps of a tenth of a second, calling `before` with the number of each, and gives the
    // steps that it walked throughout at one pace.
    std::vector<WalkStep> WatchWalk(std::string_view walker, int steps, const std::function<void(int)>& before);
    // That the steps slower than `hurried` cover the same ground for each cycle of the walk, so that the feet keep to
    // it, and that at least one step is faster and plays the walk faster than those, but at most twice its own pace.
    static void ExpectStridesKeepToTheGround(const std::vector<WalkStep>& walked, float hurried);

    // How often that sound has started, in any of its variants, since the scene was opened and solved.
    int TimesHeard(SOUND_TYPE sound) const;
    bool Heard(SOUND_TYPE sound) const { return TimesHeard(sound) > 0; }
    // Counts from here on instead.
    void ForgetSounds();

private:
    static constexpr int kFinger = 0;

    Vec2 _finger{0};
    std::size_t _forgottenSounds = 0;
};

}  // namespace hayloft

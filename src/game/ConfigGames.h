#pragma once

#include <array>

#include "common/LevelType.h"
#include "platform/scene/PerRun.h"

namespace hayloft {

// The settings, the child's progress and the order of the levels. Loaded on first use; every change is saved at once.
class ConfigGames {
public:
    ConfigGames() = delete;

    static void Init();

    // The switch behind the Sound button, which rules music, effects and voices together.
    static bool IsSound();
    static void SetIsSound(bool isOn);
    static bool IsMusic();
    static void SetIsMusic(bool isOn);
    static bool IsSfx();
    static void SetIsSfx(bool isOn);

    static int GetPuzzleCollectCount();
    static void AddPuzzleCollectCount();
    static int LevelCompleteCount();
    static void SetLevelCompleteCount(int count);

    // The first level follows the last, and any screen that is not a puzzle.
    static LEVEL_TYPE GetLevelNext(LEVEL_TYPE curlevel);

    static constexpr std::array _levelsSequence{
        LEVEL_TYPE::Cow,   LEVEL_TYPE::Scarecrow, LEVEL_TYPE::Veggies, LEVEL_TYPE::Sheep,   LEVEL_TYPE::Pig,
        LEVEL_TYPE::Horse, LEVEL_TYPE::Tractor,   LEVEL_TYPE::Bee,     LEVEL_TYPE::Chicken, LEVEL_TYPE::Insects};

private:
    static inline PerRun<bool> _isInit{false};
    static inline PerRun<bool> _isSound{true};
    static inline PerRun<bool> _isMusic{true};
    static inline PerRun<bool> _isSfx{true};
    static inline PerRun<int> _puzzleCollectCount{0};
    static inline PerRun<int> _levelCompleteCount{0};
};

}  // namespace hayloft

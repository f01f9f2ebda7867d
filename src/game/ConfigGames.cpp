/*
 * Keeps the sound settings and two progress counts in memory, and loads them the first time one is
 * read or changed. A setter changes the value in memory, passes a sound change on to the play
 * flags of ConfigMain and stores the value under its key. GetLevelNext stands apart and needs no
 * loading.
 */
#include "game/ConfigGames.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/ConfigMain.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/system/Preferences.h"

namespace hayloft {
namespace {

// These keys name the saved values. After a change to one, what players have stored under the old
// key is no longer found.
constexpr const char* kSoundKey = "isSound";
constexpr const char* kMusicKey = "isMusic";
constexpr const char* kSfxKey = "isSfx";
constexpr const char* kPuzzleCountKey = "puzzleCollectCount";
constexpr const char* kLevelCountKey = "levelCompleteCount";

// A count as stored. One that no run could have written starts again from 0, with a line that says so.
int ReadCount(const char* key) {
    const std::optional<double> stored = Preferences::Find(key);
    if (!stored) return 0;
    // The number is stored as a double: 3 passes, while -1, 2.5 and NaN do not. The range has to
    // be checked before the cast, which is undefined for a value that an int cannot hold.
    if (*stored >= 0 && *stored <= std::numeric_limits<int>::max() && std::trunc(*stored) == *stored) {
        return static_cast<int>(*stored);
    }
    Log::Warning("The stored \"{}\" of {} cannot be a count, so it starts again from 0", key, *stored);
    return 0;
}

}  // namespace

void ConfigGames::Init() {
    // The getters and setters call Init first, so this makes the repeated calls cheap and keeps
    // them from overwriting newer values.
    if (*_isInit) return;
    *_isSound = ConfigMain::GetBool(kSoundKey, true);
    *_isMusic = ConfigMain::GetBool(kMusicKey, true);
    *_isSfx = ConfigMain::GetBool(kSfxKey, true);
    // A game that a parent silenced stays silent at its next launch.
    ConfigMain::SetIsPlayMusic(*_isSound && *_isMusic);
    // Sound is the master switch at loading: with sound off and sfx on, sfx do not play. Voice has
    // no setting of its own and follows sound alone.
    ConfigMain::SetIsPlaySfx(*_isSound && *_isSfx);
    ConfigMain::SetIsPlayVoice(*_isSound);
    *_puzzleCollectCount = ReadCount(kPuzzleCountKey);
    *_levelCompleteCount = ReadCount(kLevelCountKey);
    *_isInit = true;
}

bool ConfigGames::IsSound() {
    Init();
    return *_isSound;
}

// Gives the three play flags the same value, but stores only the sound setting. The saved music
// and sfx choices are left alone.
void ConfigGames::SetIsSound(bool isOn) {
    Init();
    *_isSound = isOn;
    ConfigMain::SetIsPlaySfx(isOn);
    ConfigMain::SetIsPlayMusic(isOn);
    ConfigMain::SetIsPlayVoice(isOn);
    ConfigMain::SetBool(kSoundKey, isOn);
}

bool ConfigGames::IsMusic() {
    Init();
    return *_isMusic;
}

void ConfigGames::SetIsMusic(bool isOn) {
    Init();
    *_isMusic = isOn;
    ConfigMain::SetIsPlayMusic(isOn);
    ConfigMain::SetBool(kMusicKey, isOn);
}

bool ConfigGames::IsSfx() {
    Init();
    return *_isSfx;
}

void ConfigGames::SetIsSfx(bool isOn) {
    Init();
    *_isSfx = isOn;
    ConfigMain::SetIsPlaySfx(isOn);
    ConfigMain::SetBool(kSfxKey, isOn);
}

int ConfigGames::GetPuzzleCollectCount() {
    Init();
    return *_puzzleCollectCount;
}

void ConfigGames::AddPuzzleCollectCount() {
    // The saved count has to be in memory before one is added, or the sum would start from the
    // wrong number and replace the saved one.
    Init();
    *_puzzleCollectCount = OneMore(*_puzzleCollectCount);
    ConfigMain::SetInt(kPuzzleCountKey, *_puzzleCollectCount);
}

int ConfigGames::LevelCompleteCount() {
    Init();
    return *_levelCompleteCount;
}

void ConfigGames::SetLevelCompleteCount(int count) {
    Init();
    *_levelCompleteCount = count;
    ConfigMain::SetInt(kLevelCountKey, count);
}

LEVEL_TYPE ConfigGames::GetLevelNext(LEVEL_TYPE curlevel) {
    const auto found = std::ranges::find(_levelsSequence, curlevel);
    // In a sequence A, B, C the distance to the end is 2 for B, which leads to C. It is 1 for C
    // and 0 for a level that is not listed, and both lead to A. The sequence must not be empty,
    // since front needs an element.
    return _levelsSequence.end() - found > 1 ? *(found + 1) : _levelsSequence.front();
}

}  // namespace hayloft

/*
 * Plays sounds through the one AudioController and judges the result in two ways: by the samples
 * the loopback device hands back from Hear, and by the state of the sounds themselves after Run or
 * Frames has let time pass. Tests about loudness and silence use the first way, tests about
 * lifetime, targets and tags use the second. Sounds are held by Ref, which turns false once the
 * sound is gone, so a test can watch one disappear without touching it afterwards.
 */
#include "audio/AudioController.h"

#include "game/ConfigGames.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Scene.h"
#include "platform/system/Preferences.h"
#include "support/ListeningTest.h"

namespace hayloft {
namespace {

using enum SOUND_TYPE;
using FADE_TYPE = PlaySoundClass::FADE_TYPE;

class AudioControllerTest : public ListeningTest {
protected:
    static AudioController& Audio() { return AudioController::Instance(); }
    static size_t StartedCount() { return World::Get<AudioMixer>().StartedClips().size(); }
    static size_t SourceCount() { return Audio().Object().GetComponents<AudioSource>().size(); }

    // Starts the program afresh but reads Preferences from the same folder, so a setting stored
    // before one launch is met again at the next. The restart has to come first, because the
    // preferences and the loopback belong to the new world.
    void Launch() {
        Restart();
        World::Provide(std::make_unique<Preferences>(TestFolder()));
        ConnectLoopback();
    }
};

TEST_F(AudioControllerTest, TheMusicCrossFades) {
    constexpr int kOld = 300;
    constexpr int kNew = 900;
    AddTone("Sounds/Music/Puzzle", kOld, 1);
    AddTone("Sounds/Music/Game", kNew, 1);
    Audio().PlayMusic(MUSIC_TYPE::Puzzle);
    // Music fades in even when nothing played before it, so its first frame has to be nearly
    // silent.
    EXPECT_LT(Peak(Hear(kFrame)), kToneHeight / 10);
    Hear(2);

    Audio().StopMusic(MUSIC_TYPE::ALL);
    Audio().PlayMusic(MUSIC_TYPE::Game);
    // The fade lasts 0.8 seconds and each window 0.2, so a window's average height is the share at
    // its middle: 0.1 / 0.8 = 0.125, then 0.3 / 0.8 = 0.375 and so on. The fifth window lies
    // behind the fade and holds the new tone alone.
    for (const float newShare : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
        const Samples heard = Hear(0.2f);
        EXPECT_NEAR(HeightAt(kNew, heard) / kToneHeight, newShare, 0.06f);
        EXPECT_NEAR(HeightAt(kOld, heard) / kToneHeight, 1 - newShare, 0.06f);
    }
    EXPECT_FALSE(Audio().IsMusicPlay(MUSIC_TYPE::Puzzle));
    EXPECT_TRUE(Audio().IsMusicPlay(MUSIC_TYPE::Game));
}

TEST_F(AudioControllerTest, WithTheSwitchOffNotOneSampleSoundsNorAtTheNextLaunch) {
    const auto playEveryWay = [] {
        Audio().PlayMusic(MUSIC_TYPE::Menu);
        Audio().PlaySound(Animals_cow_tap);
        Audio().PlaySound(Common_bell, 0.3f);
        Audio().PlaySoundOnce(Common_pool);
        Audio().PlaySoundLoop(Common_tractor_move, 0.5f, 0.2f);
    };
    Launch();
    playEveryWay();
    EXPECT_GT(Peak(Hear(0.1f)), 0.1f);
    ConfigGames::SetIsSound(false);
    // What already sounds is ramped down, not cut, so that time must pass before exact silence can
    // be demanded.
    Hear(kRampDown);
    playEveryWay();
    EXPECT_EQ(Peak(Hear(2)), 0);

    // The switch is not set again here: its off state has to come from the stored preferences.
    Launch();
    playEveryWay();
    EXPECT_EQ(Peak(Hear(2)), 0);
    // Requests made while the switch is off are still carried out silently, so turning it on makes
    // them audible without a new request.
    ConfigGames::SetIsSound(true);
    EXPECT_GT(Peak(Hear(0.5f)), 0.1f);
}

TEST_F(AudioControllerTest, WithTheSwitchOffASoundStoppedInTheFrameOfItsStartIsSilent) {
    ConfigGames::SetIsSound(false);
    const auto stopSoon = []() -> Routine {
        co_await Seconds(0.2f);
        Audio().StopSound(Common_tractor_move, 0.5f);
    };
    // The stop falls due after 0.2 seconds, just when the loop's own delay of 0.2 ends. Start and
    // stop thus meet in about the same frame, and the 0.5 second fade-out must not let a sample
    // through.
    Audio().StartRoutine("Stop", stopSoon());
    Audio().PlaySoundLoop(Common_tractor_move, 0.5f, 0.2f);
    EXPECT_EQ(Peak(Hear(1)), 0);
}

TEST_F(AudioControllerTest, ADelayedSoundWaitsThroughARegainedFocusAndFadesOnceItStarts) {
    // The arguments are a fade of 0.8 seconds and a delay of 1. After 0.95 + 0.45 = 1.4 seconds
    // the fade has run for 0.4 of its 0.8, which gives the volume 0.5 below.
    const Ref<PlaySoundClass> sound = Audio().PlaySoundLoop(Common_tractor_move, 0.8f, 1.0f);
    World::Get<Scene>().NotifyFocus(true);
    EXPECT_EQ(Peak(Hear(0.95f)), 0);
    EXPECT_EQ(sound->TimePlayBegin(), -1);
    Run(0.45f);
    EXPECT_NEAR(sound->TimePlayBegin(), 1, 0.02f);
    EXPECT_NEAR(sound->GetAudioSource()->Volume(), 0.5f, 0.05f);

    // A regained focus resumes a paused sound. The count of started clips stays at 1, so it goes
    // on with the old start and does not begin another.
    sound->SetPause(true);
    World::Get<Scene>().NotifyFocus(true);
    EXPECT_TRUE(sound->GetAudioSource()->IsPlaying());
    EXPECT_EQ(StartedCount(), 1u);
}

TEST_F(AudioControllerTest, ASharedLoopPlaysUntilItsLastTargetLeaves) {
    // The last argument names a target. A second request for the same type joins the running loop
    // and adds its target; a stop takes one target away, and the 0.5 second fade-out begins when
    // none is left. The sound therefore still exists 0.4 seconds after the last stop and is gone
    // after 0.6.
    const Ref<PlaySoundClass> sound = Audio().PlaySoundOnce(Animals_chik_run, true, 0, 3);
    EXPECT_EQ(Audio().PlaySoundOnce(Animals_chik_run, true, 0, 7), sound);
    Audio().StopSound(Animals_chik_run, 0.5f, 3);
    Run(3);
    EXPECT_FALSE(Audio().IsSoundPlay(Animals_chik_run, 3));
    EXPECT_TRUE(Audio().IsSoundPlay(Animals_chik_run, 7));
    Audio().StopSound(Animals_chik_run, 0.5f, 7);
    Run(0.4f);
    EXPECT_TRUE(sound);
    Run(0.2f);
    EXPECT_FALSE(sound);
}

TEST_F(AudioControllerTest, TheLockRefusesNewSoundsButAPlayingOneCanBeCalledBack) {
    const Ref<PlaySoundClass> sound = Audio().PlaySoundLoop(Common_tractor_move, 0);
    *AudioController::isAudioControllerLock = true;
    Audio().StopSound(ALL, 0.8f);
    // Half of the 0.8 second fade-out has passed, so the sound is still there to be called back
    // and has to climb to full volume again.
    Run(0.4f);
    EXPECT_FALSE(Audio().PlaySound(Common_bell));
    Audio().PlayMusic(MUSIC_TYPE::Menu);
    EXPECT_EQ(Audio().PlaySoundOnce(Common_tractor_move), sound);
    Run(1);
    EXPECT_THAT(Audio().List_PlaySound(), testing::ElementsAre(sound));
    EXPECT_EQ(sound->GetVolume(), 1);
}

TEST_F(AudioControllerTest, EachRequestReachesOnlyTheSoundsItNames) {
    // A volume of 0 and an end are different results: a fade to 0 keeps the sound running, while a
    // stop completes it.
    const struct {
        std::function<void()> request;
        std::vector<float> volumes;  // Of the music, the tagged loop and the loop with an id; -1 once ended.
    } cases[] = {
        {[] { Audio().StopSound(ALL, 0); }, {1, -1, -1}},
        {[] { Audio().StopSound(Animals_chik_run, 0); }, {1, 1, -1}},
        {[] { Audio().StopMusic(MUSIC_TYPE::ALL, 0); }, {-1, 1, 1}},
        {[] { Audio().StopByTag(0, "motor"); }, {1, -1, 1}},
        {[] { Audio().StopByInstanceID(5, 0); }, {1, 1, -1}},
        {[] { Audio().StopAll(); }, {-1, -1, -1}},
        {[] { Audio().FadeMusic(FADE_TYPE::fadeOut, 0); }, {0, 1, 1}},
        {[] { Audio().FadeByTag(FADE_TYPE::fadeOut, 0, "motor"); }, {1, 0, 1}},
        {[] { Audio().FadeByType(PlaySoundClass::AUDIO_TYPE::none, FADE_TYPE::fadeOut, 0); }, {1, 1, 1}},
        {[] { Audio().SetSoundVolume(ALL, "far", 0.5f, 5); }, {1, 1, 0.5f}},
    };
    for (const auto& [request, expected] : cases) {
        Restart();
        Audio().PlayMusic(MUSIC_TYPE::Menu, 0);
        // Joins the music that is already playing. A second entry would make the list longer than
        // the three expected volumes.
        Audio().PlayMusicOnce(MUSIC_TYPE::Menu);
        Audio().PlaySoundLoop(Common_tractor_move, 0, "motor");
        Audio().PlaySoundLoop(Animals_chik_run, 0, 5);
        const AudioController::Sounds sounds = Audio().List_PlaySound();
        // No frame passes between the request and the reading, so sounds that have just ended can
        // still be asked for their state.
        request();
        std::vector<float> volumes;
        for (const PlaySoundClass* sound : sounds) {
            volumes.push_back(sound->IsComplete() ? -1 : sound->GetAudioSource()->Volume());
        }
        EXPECT_EQ(volumes, expected);
    }
}

TEST_F(AudioControllerTest, ASoundWithoutAClipEndsAndALoopWithoutOneCanBeStopped) {
    const auto unknown = static_cast<SOUND_TYPE>(42);
    Audio().PlaySound(unknown);
    EXPECT_FALSE(Audio().IsSoundPlay(unknown));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Not found = Sounds/Effects/42", "Sound not found"));

    // Said at every request.
    Audio().PlaySoundLoop(unknown, 0.5f);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Not found = Sounds/Effects/42", "Sound not found"));
    // A one-shot without a clip ends at once, but a loop has no end of its own and stays listed
    // until it is stopped. With nothing to fade, the stop does not wait out its 0.5 seconds.
    Run(1);
    EXPECT_TRUE(Audio().IsSoundPlay(unknown));
    Audio().StopSound(unknown, 0.5f);
    Frames();
    EXPECT_EQ(SourceCount(), 0u);
}

TEST_F(AudioControllerTest, ASoundThatHasEndedIsNotStoppedOrJoinedAgainInTheSameFrame) {
    const Ref<PlaySoundClass> first = Audio().PlaySound(Animals_cow_tap);
    // The first call ends the sound, and the next two calls meet one that has already ended.
    // PlaySoundOnce must then make a new sound, since joining the old one would lose the request
    // when that is removed.
    Audio().StopSound(ALL, 0);
    Audio().StopAll();
    first->OnPlayComplete();
    const Ref<PlaySoundClass> second = Audio().PlaySoundOnce(Animals_cow_tap);
    Frames(2);
    EXPECT_FALSE(first);
    EXPECT_THAT(Audio().List_PlaySound(), testing::ElementsAre(second));
}

TEST_F(AudioControllerTest, HundredsOfShortSoundsComeAndGoAndAQuitInTheirMiddleIsClean) {
    const auto drum = [this] {
        for (int frame = 0; frame < 40; ++frame) {
            // More at a time than the device has voices.
            for (int finger = 0; finger < 20; ++finger) Audio().PlaySound(Common_take_item);
            EXPECT_LT(Peak(Hear(kFrame)), kLoudest);
        }
    };
    drum();
    Audio().PlayMusic(MUSIC_TYPE::Menu);  // Has to wait for a voice.
    Hear(1);
    // Two hundred sounds for every ten frames make 40 * 20 = 800 starts, and the music adds one.
    EXPECT_EQ(StartedCount(), 801u);
    EXPECT_EQ(Audio().List_PlaySound().size(), 1u);
    EXPECT_EQ(SourceCount(), 1u);
    EXPECT_GT(Peak(Hear(1)), 0.01f);

    drum();
    // Restarting without a frame in between tears the world down while the stopped sounds have not
    // yet been cleared away.
    Audio().StopAll();
    Restart();
}

}  // namespace
}  // namespace hayloft

/*
 * Launches the game on content and settings that were damaged beforehand, and checks that it
 * reports the damage and leaves the player something that works. Tests of bundles work on a copy
 * of the content folder, spoil a file there, launch, play a little and compare the current level
 * with the error lines. TakeErrors hands over the lines gathered so far, so where it is called
 * decides which step they are charged to. The last test needs no launch: it kills a child process
 * in the middle of saving preferences.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "camera/CameraFadeController.h"
#include "game/ConfigGames.h"
#include "platform/content/Archive.h"
#include "platform/content/Resources.h"
#include "platform/core/RandomGenerator.h"
#include "platform/render/Canvas.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "play/Levels.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

namespace fs = std::filesystem;
using enum LEVEL_TYPE;

// The shipped game on files that a failing disk or a careless editor has been at.
class DamageTest : public PuzzleSceneTest {
protected:
    static std::string ReadFile(const fs::path& file) {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return bytes.str();
    }

    static void WriteFile(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        // The path may hold a pipe or a link to a device. Opening it would block or write through
        // the link, while removing it first makes room for a regular file.
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // The shipped content, for a test to damage.
    static fs::path CopyOfContent() {
        // Emptied first, so that nothing is left of an earlier copy.
        const fs::path content = TestFolder() / "content";
        fs::remove_all(content);
        fs::copy(ProgramFolder() / "content/", content);
        return content;
    }

    // Without bytes the file is gone.
    static void Replace(const fs::path& file, const std::optional<std::string>& bytes) {
        if (bytes) {
            WriteFile(file, *bytes);
        } else {
            fs::remove(file);
        }
    }

    // Cuts it short, or changes a few bytes: half of them near its ends, where an archive has its texts and its list.
    std::string Mutated(std::string bytes) {
        // The bytes must not be empty, as there would be no offset to pick.
        const int size = static_cast<int>(bytes.size());
        // One time in five it is cut, possibly down to nothing.
        if (_random.Range(0, 5) == 0) return bytes.substr(0, _random.Range(0, size));
        for (int count = _random.Range(1, 6); count > 0; --count) {
            // Range has to leave out its upper bound: an offset equal to size would make size - 1
            // - offset negative. With 100,000 bytes and a reach of 20,000, offset 5 changes byte 5
            // or byte 99,994.
            const int reach = _random.Range(0, 2) == 0 ? size : std::min(size, 20'000);
            const int offset = _random.Range(0, reach);
            bytes[_random.Range(0, 2) == 0 ? offset : size - 1 - offset] = static_cast<char>(_random.Range(0, 256));
        }
        return bytes;
    }

private:
    // A fixed seed, so a trial number stands for the same damage on every run as long as the order
    // of draws stays the same.
    RandomGenerator _random{1};
};

TEST_F(DamageTest, AMutatedBundleGivesAnErrorLineAndTheMenuOrAPuzzleToPlay) {
    const fs::path content = CopyOfContent();
    const std::string whole = ReadFile(content / "cow.zip");
    int refused = 0;
    for (int trial = 0; trial < 24; ++trial) {
        // Mutates the whole bundle anew, so damage does not pile up from trial to trial.
        WriteFile(content / "cow.zip", Mutated(whole));
        Launch({.level = "Cow", .size = {160, 120}, .content = content});
        Do("wait:1");
        Canvas::Shot();
        // An error does not have to mean the menu: slight damage may be reported while the level
        // still opens.
        const bool isRefused = !TakeErrors().empty();
        // Falling back to the menu without an error line is a failure.
        EXPECT_TRUE(CurrentLevel() == Cow || (isRefused && CurrentLevel() == Menu)) << trial;
        // A fade left standing would cover whichever level came up.
        EXPECT_EQ(CameraFadeController::instance->Alpha(), 0) << trial;
        Do("monkey:5");
        // Drops what the random play reported, so the next trial does not count it as its own.
        TakeErrors();
        refused += isRefused;
    }
    // If no mutation had been noticed, the trials above would have shown nothing.
    EXPECT_GT(refused, 0);
}

// Reached as the game opens, or from the menu through the loading screen.
TEST_F(DamageTest, ALevelThatCannotBeLoadedGivesBackTheMenuWhichStillPlaysAndQuits) {
    const fs::path content = CopyOfContent();
    const std::string whole = ReadFile(content / "cow.zip");
    // No file, the first half, and a bare zip signature. A zip keeps its directory at the end, so
    // the half has lost it.
    const std::optional<std::string> damages[] = {std::nullopt, whole.substr(0, whole.size() / 2), "PK\3\4"};
    for (const std::optional<std::string>& damage : damages) {
        for (const bool isFromMenu : {false, true}) {
            const std::string trial =
                fmt::format("{} bytes, from the menu: {}", damage ? damage->size() : 0, isFromMenu);
            Replace(content / "cow.zip", damage);
            Launch({.level = isFromMenu ? "" : "Cow", .content = content});
            if (isFromMenu) {
                WaitForLevel(Game(), Menu);
                Tap("Levels/Cow");
                // Right after the tap the menu is still the current level, and the wait for it
                // below would succeed before anything was loaded. Seeing the loading screen first
                // rules that out.
                Game().WaitUntil([] { return CurrentLevel() == Preloader; }, "the loading screen");
            }
            WaitForLevel(Game(), Menu);
            // Contains, because the lines about the bundle itself differ with the damage.
            EXPECT_THAT(TakeErrors(), testing::Contains("no template for the level Cow")) << trial;

            // Another level of the same content must still open after the failure.
            Tap("Levels/Scarecrow");
            WaitForLevel(Game(), Scarecrow);
            Do("back");
            WaitForLevel(Game(), Menu);
            Do("back wait:1");
            EXPECT_TRUE(Application::IsQuitting()) << trial;
            // Leaving from the menu is an ordinary end, unlike the status 1 of a game without its
            // menu.
            EXPECT_EQ(Application::ExitStatus(), 0) << trial;
        }
    }
}

// A pipe would keep the game waiting for a writer for ever, and a device would feed it without end.
TEST_F(DamageTest, WhatIsNotARegularFileInPlaceOfABundleIsRefusedWithALineThatSaysWhy) {
    const fs::path content = CopyOfContent();
    // Both need a free path, as neither call replaces an existing file; hence the removal before
    // planting.
    const std::function<void(const fs::path&)> plants[] = {
        [](const fs::path& file) { mkfifo(file.c_str(), 0600); },
        [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
    };
    for (const auto& plant : plants) {
        for (const std::string bundle : {"cow.zip", "sounds.zip"}) {
            const fs::path file = content / bundle;
            const std::string whole = ReadFile(file);
            fs::remove(file);
            plant(file);
            // Without its screen bundle the level is lost, which gives the menu and a second line.
            // Without the sounds the level still opens, with one line.
            const bool isScreen = bundle == "cow.zip";
            Launch({.level = "Cow", .content = content});
            WaitForLevel(Game(), isScreen ? Menu : Cow);
            const std::string refused = fmt::format("cannot open {}: it is not a regular file", file.string());
            if (isScreen) {
                EXPECT_THAT(TakeErrors(), testing::ElementsAre(refused, "no template for the level Cow"));
            } else {
                EXPECT_THAT(TakeErrors(), testing::ElementsAre(refused));
            }
            // Puts the bundle back, so the next round has only its own file spoiled.
            WriteFile(file, whole);
        }
    }
}

// Whether it is missing at the start or on the way back, through the loading screen or not, it is tried once.
TEST_F(DamageTest, WithoutItsMenuTheGameEndsWithStatusOne) {
    const fs::path content = CopyOfContent();
    const std::string cow = ReadFile(content / "cow.zip");
    struct Case {
        std::string level;
        std::string steps;
        bool hasCow;
        // Parts of the expected lines, in the order in which they are reported.
        std::vector<std::string> errors;
    };
    const std::string noMenu = "no template for the level Menu";
    // The menu is missed at the start, on the way back from a level that played, and as the
    // fallback for a level that failed.
    const Case cases[] = {
        {"", "wait:1", true, {"menu.zip", noMenu}},
        {"Cow", "wait:2 back wait:3", true, {"menu.zip", noMenu}},
        {"Cow", "wait:1", false, {"cow.zip", "no template for the level Cow", "menu.zip", noMenu}},
    };
    fs::remove(content / "menu.zip");
    for (const Case& trial : cases) {
        Replace(content / "cow.zip", trial.hasCow ? std::optional(cow) : std::nullopt);
        Launch({.level = trial.level, .content = content});
        Do(trial.steps);
        EXPECT_TRUE(Application::IsQuitting()) << trial.steps;
        EXPECT_EQ(Application::ExitStatus(), 1) << trial.steps;
        const std::vector<std::string> errors = TakeErrors();
        // Stops here on a difference, since the loop below indexes both lists alike. A second
        // attempt at a bundle would also show as extra lines.
        ASSERT_EQ(errors.size(), trial.errors.size()) << trial.steps;
        for (size_t line = 0; line < errors.size(); ++line) {
            EXPECT_THAT(errors[line], testing::HasSubstr(trial.errors[line])) << trial.steps;
        }
    }
}

TEST_F(DamageTest, MutatedTextsListsAndPreferencesLeaveAMenuThatWorks) {
    const std::string list = R"({"_apps": [{"_name": "Pond", "_icoName": "pond",
                                            "_markets": [{"_store": "googleplay", "_appId": "org.example.pond"}]}]})";
    for (int trial = 0; trial < 40; ++trial) {
        // A folder of its own for every trial, so no earlier damage is found in it.
        const fs::path folder = TestFolder() / std::to_string(trial);
        WriteFile(folder / "preferences.json", Mutated(R"({"isSound": 1, "isSfx": 0, "levelCompleteCount": 12})"));
        Launch({.fps = 15, .language = "uk", .preferences = folder});
        const std::string table = "Localization/uk/popups-uk.txt";
        // Read before this trial's folder is added, so the text to damage does not come from the
        // file being written.
        WriteFile(folder / table, Mutated(Resources::Common().Require(table)));
        WriteFile(folder / "CrossProm/crossprom.json", Mutated(list));
        Resources::Common().Add(Archive::Open(folder));
        // Set here because the damaged preferences may have lost their count or hold another.
        ConfigGames::SetLevelCompleteCount(3);

        Do("wait:2");
        Tap("Bar/Rate");
        Do("wait:1");
        EXPECT_THAT(All<TouchObject>("RatePopup/Board/Ok"), testing::SizeIs(1)) << trial;
        // Three files are damaged, yet at most one line may come of it; harmless damage gives
        // none.
        EXPECT_LE(TakeErrors().size(), 1u) << trial;
    }
}

TEST_F(DamageTest, KilledWhileSavingItStartsWithTheOldSettingsOrTheNew) {
    const fs::path folder = TestFolder();
    LogRecorder log;
    for (int trial = 0; trial < 30; ++trial) {
        // Tells the parent that the first save is complete. Nothing is written to it: the closing
        // of its last write end is the signal.
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it cannot run the rest of the test; only the kill
        // ends it.
        if (child == 0) {
            const World world;
            World::Provide(std::make_unique<Preferences>(folder));
            for (int count = 1;; ++count) {
                // Both keys get the same count before a save, so a file mixed from two saves would
                // show two different numbers.
                for (const char* key : {"first", "last"}) Preferences::SetInt(key, count);
                Preferences::Save();
                if (count == 1) close(saved[1]);
            }
        }
        // The parent's own write end has to go too, or the read below would never see the end of
        // the pipe.
        close(saved[1]);
        char nothing;
        EXPECT_EQ(read(saved[0], &nothing, 1), 0);
        close(saved[0]);
        // Each trial strikes at another moment of a save.
        usleep(trial * 70);
        kill(child, SIGKILL);
        // Waits until the child is gone, so that nothing writes to the folder while it is read.
        waitpid(child, nullptr, 0);

        const World world;
        World::Provide(std::make_unique<Preferences>(folder));
        // The defaults differ, so two missing keys fail the comparison instead of passing as
        // equal.
        EXPECT_EQ(Preferences::GetInt("first", -1), Preferences::GetInt("last", -2));
    }
    // Covers all trials: an interrupted save must not leave anything that loading warns about.
    EXPECT_THAT(log.Take(Log::Level::Warning), testing::IsEmpty());
}

}  // namespace
}  // namespace hayloft

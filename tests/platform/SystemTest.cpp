/*
 * Checks input over several frames and, at length, how preferences are read from and saved to
 * preferences.json when the file or its folder is damaged, locked, linked or failing. A typical
 * test plants files, runs SavedTwice() and compares one string, which holds the count that was
 * read and the warnings, and then looks at what is left in the folder. Where permissions matter,
 * this happens in a forked child without root's rights, and the string comes back through a pipe.
 * A further launch in the test process shows what really reached the disk.
 */
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "platform/content/Resources.h"
#include "platform/system/Application.h"
#include "platform/system/Input.h"
#include "platform/system/Preferences.h"
#include "support/Shell.h"
#include "support/SystemFaults.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using enum TouchPhase;

class SystemTest : public WorldTest {
protected:
    // Runs a fixed number of frames instead of waiting for a phase, so that one which comes twice
    // or late shows up in the list as well.
    std::vector<TouchPhase> PhasesOver(int frames) {
        std::vector<TouchPhase> phases;
        for (int frame = 0; frame < frames; ++frame) {
            Frames();
            for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        }
        return phases;
    }

    void LaunchWithPreferences(const fs::path& folder) {
        Restart();
        // A new object reads the folder afresh, so a value seen after this came from the disk and
        // not from memory.
        World::Provide(std::make_unique<Preferences>(folder));
    }

    // Saves a change twice, on the preferences of the folder unless they are open: the count that was read, and then
    // each warning, a line each.
    std::string SavedTwice(const fs::path& folder, bool isLaunched = true) {
        if (isLaunched) LaunchWithPreferences(folder);
        // The default of 7 differs from the 4 that tests plant and from the 5 saved below, so the
        // number tells where it came from.
        std::string seen = std::to_string(Preferences::GetInt("count", 7)) + "\n";
        Preferences::SetInt("count", 5);
        Preferences::Save();
        // Saving again must add no line: a failure that has been said is not said a second time.
        Preferences::Save();
        for (const std::string& line : TakeWarnings()) seen += line + "\n";
        return seen;
    }

    static std::string Contents(const fs::path& file) {
        std::ostringstream bytes;
        // An empty or missing file gives an empty string.
        bytes << std::ifstream(file).rdbuf();
        return bytes.str();
    }

    // Each entry under `root`, by its path from there, in sorted order: a folder, a link and where it leads, or a file
    // and what it holds.
    static std::vector<std::string> Tree(const fs::path& root) {
        std::vector<std::string> entries;
        // The iterator lists links to folders but does not enter them, so a link that leads back
        // up cannot make it go round.
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string name = entry.path().lexically_relative(root).string();
            // Asked first, because is_directory() follows a link and would describe what it leads
            // to.
            if (entry.is_symlink()) {
                entries.push_back(name + " -> " + fs::read_symlink(entry.path()).string());
            } else {
                entries.push_back(entry.is_directory() ? name + "/" : name + ": " + Contents(entry.path()));
            }
        }
        std::ranges::sort(entries);
        return entries;
    }

    // Runs `observe` in a child process with the rights of an ordinary user, to whom the folder and what it holds are
    // given but for `others`, which stay another user's, and gives what it returned. Root's rights would read and write
    // anything.
    static std::string AsOrdinaryUser(const fs::path& folder, const std::function<std::string()>& observe,
                                      const std::set<fs::path>& others = {}) {
        constexpr uid_t kNobody = 65534;
        const bool isRoot = geteuid() == 0;
        // Without root's rights nothing is handed over, the child runs as the same user, and
        // `others` has no effect.
        if (isRoot) {
            // Changes the owner of a link itself, where chown() would give away what it leads to,
            // such as /dev/zero in one of the cases below.
            lchown(folder.c_str(), kNobody, kNobody);
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                if (!others.contains(entry.path())) lchown(entry.path().c_str(), kNobody, kNobody);
            }
        }
        int pipe[2];
        EXPECT_EQ(::pipe(pipe), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(pipe[0]);
            // The group goes first: once the user is given up, so is the right to change the
            // group.
            if (isRoot && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(1);
            // What this changes in memory, the opened preferences included, stays in the child.
            // The parent learns of it through the string and the disk alone.
            const std::string seen = observe();
            const bool isSent = write(pipe[1], seen.data(), seen.size()) == static_cast<ssize_t>(seen.size());
            // Leaves without the exit handlers and without flushing buffered output, both of which
            // the child has as copies from the test process.
            _exit(isSent ? 0 : 1);
        }
        // As long as the parent holds a writing end, the read() below would wait for more instead
        // of reporting the end.
        close(pipe[1]);
        std::string seen;
        char chunk[4096];
        // Emptied before the child is waited for: a child that fills the pipe blocks until
        // somebody reads, and waiting first would then last forever.
        for (ssize_t count; (count = read(pipe[0], chunk, sizeof chunk)) > 0;) seen.append(chunk, count);
        close(pipe[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return seen;
    }
};

TEST_F(SystemTest, TapsWithinOneFrameAreStretchedAndNotLost) {
    Input& input = World::Get<Input>();
    for (int tap = 0; tap < 2; ++tap) {
        input.Press(3, {1, 1});
        input.Release(3, {1, 1});
    }
    // Both taps were made before the first frame. Five frames are more than the four phases need,
    // so a phase too many would be seen.
    EXPECT_THAT(PhasesOver(5), ElementsAre(Began, Ended, Began, Ended));

    input.Press(Input::kMouse, {5, 5});
    input.Release(Input::kMouse, {5, 5});
    Frames();
    // Press and release came together but are told in two successive frames, and the mouse does
    // not count as a touch.
    EXPECT_TRUE(Input::GetMouse().wentDown && !Input::GetMouse().wentUp && Input::Touches().empty());
    Frames();
    EXPECT_TRUE(Input::GetMouse().wentUp && !Input::GetMouse().isHeld);
}

TEST_F(SystemTest, LosingFocusEndsAFingerOnce) {
    World::Get<Input>().Press(0, {1, 1});
    Frames();
    Application::SetFocus(false);
    // The loss of focus has already ended this touch, so the release must not add an Ended after
    // the Canceled.
    World::Get<Input>().Release(0, {1, 1});
    EXPECT_THAT(PhasesOver(3), ElementsAre(Canceled));
}

TEST_F(SystemTest, PreferencesSurviveARestart) {
    LaunchWithPreferences(TestFolder());
    Preferences::SetInt("count", 4);
    Preferences::Save();
    LaunchWithPreferences(TestFolder());
    EXPECT_EQ(Preferences::GetInt("count", 0), 4);
}

TEST_F(SystemTest, ADamagedFileIsSetAsideAndTheNextSaveTakesItsPlace) {
    // Valid JSON of 11 + 1,048,576 + 1 bytes, so its size alone is what makes it count as damaged.
    const std::string tooLarge = R"({"count": 4)" + std::string(1 << 20, ' ') + "}";
    // In turn: cut short, too large, a string where a number belongs, and an array instead of an
    // object.
    const std::string texts[] = {R"({"count": 4, "more)", tooLarge, R"({"count": "4"})", "[4]"};
    for (const std::string& text : texts) {
        // `text` refers into the array, so the difference is its index and the folders are named 0
        // to 3.
        const fs::path folder = TestFolder() / std::to_string(&text - texts);
        fs::create_directories(folder);
        std::ofstream(folder / "preferences.json") << text;
        const std::string seen = SavedTwice(folder);
        EXPECT_THAT(seen, StartsWith(fmt::format("7\n{} is damaged, so the default settings apply: ",
                                                 (folder / "preferences.json").string())));
        // One line for the count and one for the damage: neither of the two saves added another.
        EXPECT_EQ(std::ranges::count(seen, '\n'), 2) << seen;
        EXPECT_EQ(Contents(folder / "preferences.json.damaged-1"), text);
        LaunchWithPreferences(folder);
        EXPECT_EQ(Preferences::GetInt("count", 7), 5);
    }
}

TEST_F(SystemTest, ADamagedFileIsSetAsideInThePlaceOfNoOther) {
    // A file system that cannot rename without replacing gets a new link and the old name's removal instead.
    for (const bool isRenameRefused : {false, true}) {
        SCOPED_TRACE(isRenameRefused ? "linked" : "renamed");
        const fs::path folder = TestFolder() / (isRenameRefused ? "linked" : "renamed");
        fs::create_directories(folder);
        const fs::path aside = folder / "preferences.json.damaged-";
        std::ofstream(folder / "preferences.json") << "{";
        // Links that lead nowhere, or round in a circle: what they lead to cannot be looked at.
        fs::create_symlink(TestFolder() / "nowhere", aside.string() + "1");
        fs::create_symlink(aside.filename().string() + "2", aside.string() + "2");
        std::ofstream(aside.string() + "3") << "older";

        // The fault lasts as long as this object, which is to the end of this round of the loop.
        const SystemFaults faults({.isRenameWithoutReplaceRefused = isRenameRefused});
        EXPECT_EQ(std::ranges::count(SavedTwice(folder), '\n'), 2);
        EXPECT_EQ(fs::read_symlink(aside.string() + "1"), TestFolder() / "nowhere");
        EXPECT_EQ(fs::read_symlink(aside.string() + "2"), aside.filename().string() + "2");
        EXPECT_EQ(Contents(aside.string() + "3"), "older");
        // Names 1 to 3 are taken, the links that lead nowhere included, so 4 is the first free
        // one.
        EXPECT_EQ(Contents(aside.string() + "4"), "{");
    }
}

// Where hard links are protected, another user's file cannot be linked to, but it can be renamed in a folder of one's
// own, sticky or not.
TEST_F(SystemTest, AnotherUsersDamagedFileIsSetAside) {
    // Stays 0 where the system has no such setting, and then the test is skipped.
    int protection = 0;
    std::ifstream("/proc/sys/fs/protected_hardlinks") >> protection;
    if (geteuid() != 0 || protection != 1) GTEST_SKIP() << "Needs root, and hard links protected";
    using enum fs::perms;
    // Modes 0755 and 01777. In a sticky folder a file may be renamed by its own owner or by the
    // folder's, and the child owns the folder.
    for (const fs::perms mode : {owner_all | group_read | group_exec | others_read | others_exec, all | sticky_bit}) {
        const fs::path folder = TestFolder() / std::to_string(static_cast<int>(mode));
        fs::create_directories(folder);
        fs::permissions(folder, mode);
        const fs::path file = folder / "preferences.json";
        std::ofstream(file) << R"({"count": "4"})";
        // Naming the file in `others` keeps it root's, while the folder around it goes to the
        // child.
        EXPECT_EQ(
            AsOrdinaryUser(folder, [&] { return SavedTwice(folder); }, {file}),
            fmt::format("7\n{} is damaged, so the default settings apply: \"count\" is not a number\n", file.string()));
        EXPECT_EQ(Contents(file.string() + ".damaged-1"), R"({"count": "4"})");
        LaunchWithPreferences(folder);
        EXPECT_EQ(Preferences::GetInt("count", 7), 5);
    }
}

TEST_F(SystemTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // Two of the cases would hang a careless reader: opening a pipe blocks until somebody writes
    // to it, and /dev/zero has no end. The kind of file therefore has to be known before its
    // content is read.
    const struct {
        std::function<void(const fs::path&)> plant;
        std::string reason;
        // The file that is said, when not the settings file itself.
        fs::path named;
    } cases[] = {
        {[](const fs::path& file) {
             std::ofstream(file) << R"({"count": 4})";
             fs::permissions(file, fs::perms::none);
         },
         "Permission denied"},
        {[](const fs::path& file) { fs::create_directory(file); }, "a folder is in its place"},
        {[](const fs::path& file) { mkfifo(file.c_str(), 0600); }, "it is not a regular file"},
        {[](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, "it is not a regular file", "/dev/zero"},
    };
    int number = 0;
    for (const auto& [plant, reason, named] : cases) {
        const fs::path folder = TestFolder() / std::to_string(++number);
        fs::create_directories(folder);
        const fs::path file = folder / "preferences.json";
        plant(file);
        // Looks at the link itself and not at its target, so a link that was replaced by a file
        // would be noticed.
        const fs::file_status planted = fs::symlink_status(file);
        EXPECT_EQ(AsOrdinaryUser(folder, [&] { return SavedTwice(folder); }),
                  fmt::format("7\n{} cannot be read, so the default settings apply and nothing is saved over it: {}\n",
                              (named.empty() ? file : named).string(), reason));
        EXPECT_EQ(fs::symlink_status(file).type(), planted.type()) << reason;
        EXPECT_EQ(fs::symlink_status(file).permissions(), planted.permissions()) << reason;
        // A single entry means that neither a draft nor a copy set aside was left next to the
        // file.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << reason;
    }
}

TEST_F(SystemTest, SettingsThatCannotBeKeptAreSaidOnce) {
    const fs::path notAFolder = TestFolder() / "file";
    std::ofstream(notAFolder) << "not a folder";
    // The parent is a plain file, so no folder can be made in it. Reading simply finds no settings
    // and says nothing; the one warning comes from saving.
    EXPECT_EQ(SavedTwice(notAFolder / "inside"), fmt::format("7\nSettings cannot be kept in {}: Not a directory\n",
                                                             (notAFolder / "inside/preferences.json").string()));

    // A damaged file that cannot be set aside stays as it is.
    const fs::path locked = TestFolder() / "locked";
    fs::create_directories(locked);
    std::ofstream(locked / "preferences.json") << "{";
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string lockedFile = (locked / "preferences.json").string();
    const std::string seen = AsOrdinaryUser(locked, [&] { return SavedTwice(locked); });
    EXPECT_THAT(seen, StartsWith(fmt::format("7\n{} is damaged", lockedFile)));
    EXPECT_THAT(seen, EndsWith(fmt::format(
                          "\nSettings cannot be kept in {}: the damaged file cannot be set aside: Permission denied\n",
                          lockedFile)));
    // The count, the damage and the failure to set the file aside, with nothing more from the
    // second save.
    EXPECT_EQ(std::ranges::count(seen, '\n'), 3) << seen;
    EXPECT_EQ(Contents(lockedFile), "{");
    fs::permissions(locked, fs::perms::owner_all);

    // The folder turns read-only after the damaged file was set aside.
    const fs::path later = TestFolder() / "later";
    fs::create_directories(later);
    std::ofstream(later / "preferences.json") << "{";
    const std::string laterFile = (later / "preferences.json").string();
    EXPECT_THAT(AsOrdinaryUser(later,
                               [&] {
                                   // Launched while the folder can still be written, so that the
                                   // file is set aside. The warning about that is dropped, and
                                   // SavedTwice() must not launch again, or it would start anew in
                                   // the locked folder.
                                   LaunchWithPreferences(later);
                                   TakeWarnings();
                                   fs::permissions(later, fs::perms::owner_read | fs::perms::owner_exec);
                                   return SavedTwice(later, false);
                               }),
                fmt::format("7\nSettings cannot be kept in {}: Permission denied\n", laterFile));
    fs::permissions(later, fs::perms::owner_all);
}

TEST_F(SystemTest, ASaveIntoAFolderThatCannotBeListedIsNotSaidToHaveFailed) {
    using enum fs::perms;
    // Written and entered but not read, so that the folder cannot be opened to be synced.
    const fs::perms modes[] = {owner_write | owner_exec,
                               owner_write | owner_exec | group_write | group_exec | others_write | others_exec};
    // Modes 0300 and 0333. Opening a file by its name takes the right to enter the folder, not to
    // list it, so the 4 is still read.
    for (const fs::perms mode : modes) {
        const fs::path folder = TestFolder() / std::to_string(static_cast<int>(mode));
        fs::create_directories(folder);
        std::ofstream(folder / "preferences.json") << R"({"count": 4})";
        fs::permissions(folder, mode);
        EXPECT_EQ(AsOrdinaryUser(folder, [&] { return SavedTwice(folder); }), "4\n");
        // The listing below needs the right to read the folder, which the mode took away.
        fs::permissions(folder, owner_all);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
        LaunchWithPreferences(folder);
        EXPECT_EQ(Preferences::GetInt("count", 7), 5);
    }
}

TEST_F(SystemTest, ASettingsFileThatIsALinkStaysOne) {
    // The exact text that a save writes, indented by two spaces and closed by a line end. It fills
    // {1} in the table.
    const std::string saved = "{\n  \"count\": 5\n}\n";
    const struct {
        const char* what;
        std::function<void(const fs::path&)> plant;
        // The count that was read and the warnings, and then what is in the folders: formats of the folders' root and
        // of the text that a save writes.
        std::string seen;
        // Braces that belong to a file's own text are doubled here, because the entries go through
        // fmt::format().
        std::vector<std::string> tree;
        // Folders that stay another user's.
        std::vector<std::string> others;
    } cases[] = {
        {"to a file elsewhere",
         [](const fs::path& root) {
             fs::create_directories(root / "dotfiles");
             std::ofstream(root / "dotfiles/preferences.json") << R"({"count": 4})";
             fs::create_symlink(root / "dotfiles/preferences.json", root / "prefs/preferences.json");
         },
         "4\n",
         {"dotfiles/", "dotfiles/preferences.json: {1}", "prefs/",
          "prefs/preferences.json -> {0}/dotfiles/preferences.json"}},
        {"to a link to a file of another name",
         [](const fs::path& root) {
             fs::create_directories(root / "dotfiles");
             fs::create_directories(root / "mid");
             std::ofstream(root / "dotfiles/hayloft.json") << R"({"count": 4})";
             // A relative link is resolved from the folder it lies in: from prefs to mid, and from
             // mid to dotfiles. The save has to reach the last file, whatever its name, and leave
             // both links as they are.
             fs::create_symlink("../dotfiles/hayloft.json", root / "mid/settings.json");
             fs::create_symlink("../mid/settings.json", root / "prefs/preferences.json");
         },
         "4\n",
         {"dotfiles/", "dotfiles/hayloft.json: {1}", "mid/", "mid/settings.json -> ../dotfiles/hayloft.json", "prefs/",
          "prefs/preferences.json -> ../mid/settings.json"}},
        {"to nothing yet",
         [](const fs::path& root) {
             // There is a folder but no file yet, so the count is the default. The save creates
             // the file where the link leads.
             fs::create_directories(root / "dotfiles");
             fs::create_symlink("../dotfiles/preferences.json", root / "prefs/preferences.json");
         },
         "7\n",
         {"dotfiles/", "dotfiles/preferences.json: {1}", "prefs/",
          "prefs/preferences.json -> ../dotfiles/preferences.json"}},
        {"into a folder that is not there, which is not made",
         [](const fs::path& root) { fs::create_symlink("../gone/preferences.json", root / "prefs/preferences.json"); },
         "7\nSettings cannot be kept in {0}/gone/preferences.json: No such file or directory\n",
         {"prefs/", "prefs/preferences.json -> ../gone/preferences.json"}},
        {"into a folder that cannot be written",
         [](const fs::path& root) {
             // This folder stays another user's while the file in it goes to the child. The file
             // itself could be written, but a save needs to put a new one beside it, and that is
             // refused.
             fs::create_directories(root / "locked");
             std::ofstream(root / "locked/preferences.json") << R"({"count": 4})";
             fs::create_symlink("../locked/preferences.json", root / "prefs/preferences.json");
         },
         "4\nSettings cannot be kept in {0}/locked/preferences.json: Permission denied\n",
         {"locked/", R"(locked/preferences.json: {{"count": 4}})", "prefs/",
          "prefs/preferences.json -> ../locked/preferences.json"},
         {"locked"}},
        {"to a damaged file, which is set aside beside it",
         [](const fs::path& root) {
             fs::create_directories(root / "dotfiles");
             // The copy set aside gets its name and place from the file that the link leads to, so
             // nothing new appears in prefs.
             std::ofstream(root / "dotfiles/preferences.json") << R"({"count": "4"})";
             fs::create_symlink("../dotfiles/preferences.json", root / "prefs/preferences.json");
         },
         "7\n{0}/dotfiles/preferences.json is damaged, so the default settings apply: \"count\" is not a number\n",
         {"dotfiles/", "dotfiles/preferences.json: {1}", R"(dotfiles/preferences.json.damaged-1: {{"count": "4"}})",
          "prefs/", "prefs/preferences.json -> ../dotfiles/preferences.json"}},
        {"to itself",
         [](const fs::path& root) { fs::create_symlink("preferences.json", root / "prefs/preferences.json"); },
         "7\n{0}/prefs/preferences.json cannot be read, so the default settings apply and nothing is saved over it: "
         "Too "
         "many levels of symbolic links\n",
         {"prefs/", "prefs/preferences.json -> preferences.json"}},
    };
    int number = 0;
    for (const auto& [what, plant, seen, tree, others] : cases) {
        SCOPED_TRACE(what);
        // Canonical, so that a link somewhere in the test folder's own path cannot make the
        // expected paths differ from the resolved ones in the warnings.
        const fs::path root = fs::canonical(TestFolder()) / std::to_string(++number);
        fs::create_directories(root / "prefs");
        plant(root);
        std::set<fs::path> kept;
        // AsOrdinaryUser() compares whole paths, so this holds back the folder and not what is in
        // it.
        for (const std::string& other : others) kept.insert(root / other);
        EXPECT_EQ(AsOrdinaryUser(
                      root, [&] { return SavedTwice(root / "prefs"); }, kept),
                  fmt::format(fmt::runtime(seen), root.string(), saved));
        std::vector<std::string> expected;
        for (const std::string& entry : tree)
            expected.push_back(fmt::format(fmt::runtime(entry), root.string(), saved));
        // Tree() sorts the finished lines, and the table is not in that order:
        // "preferences.json.damaged-1" comes before "preferences.json:", since a dot sorts before
        // a colon.
        std::ranges::sort(expected);
        EXPECT_EQ(Tree(root), expected);
    }
}

TEST_F(SystemTest, ASaveFollowsNoLinkPlantedInTheFolder) {
    const fs::path target = TestFolder() / "target";
    std::ofstream(target) << "precious";
    const fs::path folder = TestFolder() / "settings";
    fs::create_directories(folder);
    // A save that wrote its draft under this fixed name would go through the link and overwrite
    // the target.
    fs::create_symlink(target, folder / "preferences.json.new");
    EXPECT_EQ(SavedTwice(folder), "7\n");
    EXPECT_EQ(Contents(target), "precious");
    // The planted link, still there, and the new settings file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
    LaunchWithPreferences(folder);
    EXPECT_EQ(Preferences::GetInt("count", 7), 5);
}

TEST_F(SystemTest, OnlyTheGamesOwnDraftsAreRemovedOnceTheyAreOld) {
    const fs::path folder = TestFolder() / "settings";
    fs::create_directories(folder);
    const fs::path target = TestFolder() / "target";
    std::ofstream(target) << "precious";
    // Follows a link, so on one it would change the time of the target.
    const auto age = [&](const std::string& name) {
        fs::last_write_time(folder / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    const auto plant = [&](const std::string& name, bool isOld) {
        std::ofstream(folder / name) << "{";
        // Comes after the writing, which sets the time to now.
        if (isOld) age(name);
    };
    // The one entry that is to go: it has the prefix, six characters after it, is a regular file
    // and is an hour old. The others each miss at least one of these.
    plant(".preferences.json.unfinished-Ab3xYz", true);
    // A fresh draft is kept, as it may belong to a save that another process is still making.
    plant(".preferences.json.unfinished-Qw9eRt", false);
    // A person's own, though they look like drafts as they were once named.
    for (const char* name : {"preferences.json.backup", "preferences.json.orig01", "preferences.json.Ab3xYz"}) {
        plant(name, true);
    }
    plant("preferences.json.damaged-1", true);
    // Five and seven characters after the dash, where a draft has six.
    plant(".preferences.json.unfinished-Ab3xY", true);
    plant(".preferences.json.unfinished-Ab3xYzW", true);
    fs::create_symlink(target, folder / ".preferences.json.unfinished-Lk2mNo");
    fs::create_directory(folder / ".preferences.json.unfinished-Fo1der");
    age(".preferences.json.unfinished-Fo1der");

    // The launch alone does the clean-up, for nothing is saved in this test. That is also why the
    // list below has no preferences.json.
    LaunchWithPreferences(folder);
    std::set<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder)) kept.insert(entry.path().filename().string());
    // A std::set of strings is ordered by character: the dot comes first, and capitals come before
    // small letters.
    EXPECT_THAT(kept, ElementsAre(".preferences.json.unfinished-Ab3xY", ".preferences.json.unfinished-Ab3xYzW",
                                  ".preferences.json.unfinished-Fo1der", ".preferences.json.unfinished-Lk2mNo",
                                  ".preferences.json.unfinished-Qw9eRt", "preferences.json.Ab3xYz",
                                  "preferences.json.backup", "preferences.json.damaged-1", "preferences.json.orig01"));
    EXPECT_EQ(Contents(target), "precious");
}

TEST_F(SystemTest, AFolderThatFailsToBeListedCostsOnlyTheCleanUp) {
    const fs::path folder = TestFolder() / "settings";
    fs::create_directories(folder);
    std::ofstream(folder / "preferences.json") << R"({"count": 4})";
    // Gives the folder a second entry, so that a listing which stops after one breaks off in the
    // middle.
    std::ofstream(folder / "other") << "";
    {
        const SystemFaults faults({.listedEntries = 1});
        LaunchWithPreferences(folder);
    }
    // The warnings of the launch above would appear here too, so this also shows that the failed
    // listing is not reported.
    EXPECT_EQ(SavedTwice(folder, false), "4\n");
    LaunchWithPreferences(folder);
    EXPECT_EQ(Preferences::GetInt("count", 7), 5);
}

// What is saved is on the disk, its name included, or it is said.
TEST_F(SystemTest, AFolderThatCannotBeSyncedToTheDiskIsSaid) {
    const fs::path folder = TestFolder() / "settings";
    // Opened before the fault begins, so that the save is what meets it.
    LaunchWithPreferences(folder);
    const SystemFaults faults({.isFolderSyncFailing = true});
    EXPECT_EQ(SavedTwice(folder, false), fmt::format("7\nSettings cannot be kept in {}: Input/output error\n",
                                                     (folder / "preferences.json").string()));

    // One that cannot be listed, and so cannot be opened, is synced with the whole file system.
    const fs::path unlisted = TestFolder() / "unlisted";
    fs::create_directories(unlisted);
    fs::permissions(unlisted, fs::perms::owner_write | fs::perms::owner_exec);
    // The fault set above still holds in the child, which is a fork of this process. Being
    // unlisted does not fail a save by itself; the failing sync does.
    EXPECT_EQ(AsOrdinaryUser(unlisted, [&] { return SavedTwice(unlisted); }),
              fmt::format("7\nSettings cannot be kept in {}: Input/output error\n",
                          (unlisted / "preferences.json").string()));
    fs::permissions(unlisted, fs::perms::owner_all);
}

TEST_F(SystemTest, WhatASaveWritesIsReadBackWhole) {
    constexpr std::size_t kLargestFile = 1 << 20;
    // On one line it is just under the size that is read; with a line a key, it would be far over.
    std::string large = "{";
    // The 100 bytes leave room for the entry that crosses the mark and for the last one. This
    // makes some 76,000 keys, and a line for each, with its indent and space, would add about 4
    // bytes a key, or 300,000 in all.
    for (int key = 0; large.size() < kLargestFile - 100; ++key) large += fmt::format(R"("{}":{},)", key, key);
    large += R"("probe":1})";
    // The raw texts keep their escapes for the JSON reader, while in the plain literals the
    // compiler turns them into characters. \001 is octal and ends after three digits, whereas
    // \x01b would swallow the b.
    const std::pair<std::string, std::string> cases[] = {
        {large, "probe"},
        {R"({"a\u0001b": 1, "probe": 2})", "a\001b"},
        {R"({"\u00a0\u00e9\"\\": 1})", "\u00a0\u00e9\"\\"},
    };
    for (const auto& [text, key] : cases) {
        const fs::path folder = TestFolder() / std::to_string(&text - &cases[0].first);
        fs::create_directories(folder);
        std::ofstream(folder / "preferences.json") << text;
        EXPECT_EQ(SavedTwice(folder), "7\n") << key;
        // The save adds a key to a file that is nearly full, and the result must still be small
        // enough to be read at the next launch.
        EXPECT_LE(fs::file_size(folder / "preferences.json"), kLargestFile) << key;
        LaunchWithPreferences(folder);
        EXPECT_EQ(Preferences::GetInt("count", 7), 5) << key;
        EXPECT_EQ(Preferences::GetInt(key, 0), 1) << key;
    }

    // Numbers that take more room as the game writes them than as they were read.
    std::string growing = "{";
    // 1e9 takes three characters and 1000000000 takes ten. The text is small enough to be read,
    // hence the 4, but not to be written again.
    for (int key = 0; growing.size() < kLargestFile - 100; ++key) growing += fmt::format(R"("{}":1e9,)", key);
    growing += R"("count":4})";
    const fs::path folder = TestFolder() / "growing";
    fs::create_directories(folder);
    std::ofstream(folder / "preferences.json") << growing;
    EXPECT_EQ(SavedTwice(folder), fmt::format("4\nSettings cannot be kept in {}: they would take more than {} bytes\n",
                                              (folder / "preferences.json").string(), kLargestFile));
    // The refused save leaves the old text as it was, byte for byte.
    EXPECT_EQ(Contents(folder / "preferences.json"), growing);
}

TEST_F(SystemTest, UnderALimitOnTheSizeOfFilesTheOldFileStaysAndItIsSaid) {
    const fs::path folder = TestFolder() / "settings";
    fs::create_directories(folder);
    std::ofstream(folder / "preferences.json") << R"({"isSound": 0})";
    // The limit is the game's alone, so that its lines reach the file of the output through the pipe.
    const Outcome outcome = Shell(fmt::format("(ulimit -f 0 && exec '{}' --prefs '{}' --level Cow solve) 2>&1 | cat",
                                              (ProgramFolder() / "hayloft-play").string(), folder.string()));
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. That this line
    // is printed shows that the game lives on and gets the error instead.
    EXPECT_EQ(outcome.output, fmt::format("hayloft: warning: Settings cannot be kept in {}: File too large\n",
                                          (folder / "preferences.json").string()));
    EXPECT_EQ(Contents(folder / "preferences.json"), R"({"isSound": 0})");
    // No draft stays behind when the writing fails.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(SystemTest, ASaveKeepsTheFilesPermissionsAndWritesNoFileMadeReadOnly) {
    using enum fs::perms;
    // Modes 0600, 0644, 0660, 0440 and 0400; the last two lack the owner's right to write.
    const fs::perms modes[] = {owner_read | owner_write, owner_read | owner_write | group_read | others_read,
                               owner_read | owner_write | group_read | group_write, owner_read | group_read,
                               owner_read};
    for (const fs::perms mode : modes) {
        const fs::path folder = TestFolder() / std::to_string(static_cast<int>(mode));
        fs::create_directories(folder);
        const fs::path file = folder / "preferences.json";
        std::ofstream(file) << R"({"count": 4})";
        fs::permissions(file, mode);
        // Replacing a file by a rename takes rights on the folder and none on the file, so the
        // system would not stop it. The refusal has to come from a look at the file's mode.
        const bool isReadOnly = (mode & owner_write) == none;
        EXPECT_EQ(
            AsOrdinaryUser(folder, [&] { return SavedTwice(folder); }),
            isReadOnly ? fmt::format("4\nSettings cannot be kept in {}: it is read-only\n", file.string()) : "4\n");
        // A newly created file has its mode cut by the umask: under 022, 0660 would become 0640.
        // Keeping the mode therefore takes a step of its own.
        EXPECT_EQ(fs::status(file).permissions(), mode);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
        LaunchWithPreferences(folder);
        EXPECT_EQ(Preferences::GetInt("count", 7), isReadOnly ? 4 : 5);
    }
}

TEST_F(SystemTest, EveryKeyOfALargeFileIsRead) {
    constexpr int kKeys = 60'000;
    std::string text = "{";
    // The text comes to about 938,000 bytes, which is below the 1,048,576 that are still read, so
    // the number of keys is what is tested.
    for (int key = 0; key < kKeys; ++key) text += fmt::format(R"("{}": {}, )", key, key);
    // The key 0 appears a second time at the very end, and the later value is the one that counts.
    text += R"("0": -1})";
    std::ofstream(TestFolder() / "preferences.json") << text;
    LaunchWithPreferences(TestFolder());
    EXPECT_EQ(Preferences::GetInt("0", 7), -1);
    EXPECT_EQ(Preferences::GetInt(std::to_string(kKeys - 1), 7), kKeys - 1);
}

}  // namespace
}  // namespace hayloft

/*
 * Gives a test its world, its bundle and its scratch folder, and fails it for errors left in the
 * log. Restart makes the world first and then provides its resources and types, which Build needs.
 * Frames steps that world by a fixed time, so a run does not depend on the clock.
 */
#include "support/WorldTest.h"

#include <unistd.h>

#include <fstream>

#include "app/GameTypes.h"
#include "platform/content/Archive.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"

namespace hayloft {

namespace fs = std::filesystem;

WorldTest::WorldTest() {
    Restart();
}

WorldTest::~WorldTest() {
    // The world goes before the log is read, so that errors from its teardown count too.
    _bundle.reset();
    _world.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void WorldTest::Restart(std::uint32_t seed) {
    _bundle = std::make_shared<Bundle>();
    // Assignment alone would make the new world while the old one still stood.
    _world.reset();
    _world = std::make_unique<World>(seed);
    World::Provide(std::make_unique<Resources>(ProgramFolder() / "test-content", ProgramFolder() / "content"));
    RegisterGameTypes();
}

SceneObject& WorldTest::Build(std::string_view json) {
    _root = &Template::Build(*_bundle, "Root", DataNode::Parse(json));
    _root->SetActive(true);
    return *_root;
}

void WorldTest::UseBundle(const std::string& screen) {
    _bundle->Add(Archive::Open(Resources::Folder() / (screen + ".zip")));
}

void WorldTest::AddFile(const std::string& path, std::string_view bytes) {
    const fs::path files = TestFolder() / "files";
    fs::create_directories((files / path).parent_path());
    std::ofstream(files / path, std::ios::binary) << bytes;
    // Restart begins an empty bundle, so a file added before it must be added again for Build.
    _bundle->Add(Archive::Open(files));
    Resources::Common().Add(Archive::Open(files));
}

void WorldTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) _world->Step(kFrame);
}

fs::path TestFolder() {
    static const struct Scratch {
        fs::path folder = fs::temp_directory_path() / fmt::format("hayloft-tests-{}", getpid());
        ~Scratch() { fs::remove_all(folder); }
    } scratch;
    // This is null when no test runs, so the folder can be asked for only within one.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    fs::path folder = scratch.folder / test.test_suite_name() / test.name();
    fs::create_directories(folder);
    return folder;
}

}  // namespace hayloft

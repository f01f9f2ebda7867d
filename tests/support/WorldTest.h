#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/content/Bundle.h"
#include "platform/core/Log.h"
#include "platform/reflect/Links.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace hayloft {

// A fresh world that knows the game's components and the content baked from tests/content/. The test fails if it
// leaves an error line that it has not taken.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    WorldTest();
    ~WorldTest() override;

    // Ends the world and begins another, as a new launch would.
    void Restart(std::uint32_t seed = 1);

    // Builds and activates a template named "Root". Bases and pictures come from the bundle in use.
    SceneObject& Build(std::string_view json);
    // Takes the bundle of tests/content/`screen`/ for Build.
    void UseBundle(const std::string& screen);
    // Lets Build, and the game's resources, find a file that exists only for this test.
    void AddFile(const std::string& path, std::string_view bytes);

    // The object or component at a path, as a link from the last built root would find it.
    SceneObject& Find(std::string_view path) { return ResolvePath(*_root, path); }
    template <class T>
    T& Find(std::string_view path = ".") {
        return *Ref<T>(Find(path).GetComponent<T>());
    }

    void Frames(int count = 1);
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    std::vector<std::string> TakeErrors() { return _log.Take(Log::Level::Error); }
    std::vector<std::string> TakeWarnings() { return _log.Take(Log::Level::Warning); }

private:
    LogRecorder _log;
    std::unique_ptr<World> _world;
    std::shared_ptr<Bundle> _bundle;
    Ref<SceneObject> _root;
};

// An empty folder that is the running test's own, and is removed when the program ends.
std::filesystem::path TestFolder();

// For vectors: EXPECT_THAT(transform.Position(), IsNear(Vec3(1, 2, 0))).
MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(expected_type(arg), expected) <= tolerance;
}

template <class Vector>
auto IsNear(Vector expected, float tolerance = 1e-3f) {
    return IsWithin(tolerance, expected);
}

}  // namespace hayloft

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm

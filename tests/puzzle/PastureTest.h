/*
 * Launches the pasture scene, finds its objects by name and wraps the finger movements that its
 * tests share. Start only launches, Open also waits for the panel, and OpenSolved plays the puzzle
 * to its end. One of them has to run before a lookup, because lookups search the current scene.
 * Carry leaves its finger down, and Drop lifts it.
 */
#pragma once

#include "motion/ObjectSize.h"
#include "puzzle/panel/PuzzlePanel.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "support/PlayTest.h"
#include "support/WorldTest.h"

namespace hayloft {

// The fixture puzzle, played by touch. Objects go by their names.
class PastureTest : public PlayTest {
protected:
    void Start(PlayOptions options = {.size = {1024, 768}}) {
        // Replaces whatever screen the caller's options name.
        options.screen = "pasture";
        LaunchFixture(options);
    }

    // Until the panel has slid in.
    void Open(PlayOptions options = {.size = {1024, 768}}) {
        Start(std::move(options));
        Game().Wait(1);
    }

    void OpenSolved() {
        Start();
        Do("solve wait:2");
    }

    template <class T = Puzzle_Object>
    static T& Named(std::string_view name) {
        // If no object has the name, the index equals the size and at() throws, so a test cannot
        // go on with a wrong object. Of several with one name, the first found is taken.
        const std::vector<T*> all = World::Get<Scene>().FindAll<T>();
        const auto found = std::ranges::find(all, name, [](const T* one) { return one->Object().Name(); });
        return *all.at(found - all.begin());
    }

    static PuzzlePanel& Panel() { return First<PuzzlePanel>(); }
    static Vec2 Place(std::string_view name) { return Named(name).GetTransform().Position(); }
    // The centre of the touch area is where a finger should press; the transform's position from
    // Place may lie elsewhere on the object.
    static Vec2 Middle(std::string_view name) { return Named(name).GetTouchObject().HitBounds()->Center(); }
    static Vec2 Target(std::string_view name) {
        return Named(name).SlotContainer()->Points()[0]->ObjectContainer().Position();
    }
    static std::string Playing(std::string_view name) { return Named(name).PluginSkeleton()->GetPlayKey(); }

    // Finds the slot by the object that it holds, and throws like Named if no slot holds it.
    static Puzzle_Slot& SlotOf(std::string_view name) {
        const std::vector<Puzzle_Slot*> all = World::Get<Scene>().FindAll<Puzzle_Slot>();
        return *all.at(std::ranges::find(all, &Named(name), &Puzzle_Slot::PuzzleObject) - all.begin());
    }

    // The pieces that can be seen in the column, from the top down.
    static std::vector<std::string> Page() {
        std::vector<std::string> names;
        for (const Puzzle_Slot* slot : Panel().Slots()) {
            if (slot->Object().IsActive()) names.push_back(slot->PuzzleObject()->Object().Name());
        }
        return names;
    }

    // Picks a piece out of the panel and holds it that far from its target.
    void Carry(int finger, std::string_view name, Vec2 miss = Vec2(0.05f, 0)) {
        const Vec2 grip = SlotOf(name).GetTouchObject().HitBounds()->Center();
        Game().Down(finger, grip);
        Game().Wait(0.5f);
        // The finger moves by the way from the piece to its target plus the miss, so it does not
        // matter where the piece is gripped. A piece at (1, 0) with its target at (0.2, -0.3)
        // moves by (-0.8, -0.3). Place is read after the half second, so a shift from being picked
        // up is allowed for.
        Game().Slide(finger, grip + Target(name) + miss - Place(name), 0.2f);
    }

    // The default wait leaves time for the flight into place or back to the panel. With 0, a test
    // can look at a piece that is still on its way.
    void Drop(int finger, float thenWait = 0.7f) {
        Game().Up(finger);
        Game().Frame();
        Game().Wait(thenWait);
    }
};

}  // namespace hayloft

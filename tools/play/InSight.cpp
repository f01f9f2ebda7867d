#include "play/InSight.h"

#include <map>
#include <span>

#include "common/ObjectPoolItem.h"
#include "motion/ObjectPosition.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "play/Solver.h"
#include "puzzle/panel/PuzzlePanel.h"
#include "scenes/shared/PooledObject.h"

namespace hayloft {
namespace {

// Long enough for a walker to go to the end of its way and turn.
constexpr float kWatchAfterLast = 6;
// Rounding, not a margin: a thing is whole in sight or it is not.
constexpr float kLeeway = 0.001f;

// The props that only answer a tap by themselves, whatever else the scene does.
constexpr std::string_view kScenery[] = {
    "Puzzle_Object",  "LeafyPlant", "Cow_Bush",    "Pig_Bush",    "Pig_BgTree",  "Bee_BgTree",
    "Tractor_BgTree", "Bee_Sun",    "Chicken_Sun", "Tractor_Sun", "Veggies_Sun",
};

// Things that their own class takes along a way that leaves the view or passes under the panel, wherever the scene
// puts them. Each goes by its path in the level.
constexpr std::string_view kOnTheirOwnWays[] = {
    "cow/Duck",          // swims from x = 1 to the right edge
    "cow/Pool",          // has to reach as far, under the duck; its near shore, where a bucket fills, is in sight
    "veggies/Snail",     // crawls from x = 0 to the right edge
    "horse/Worm",        // crosses the ground from one side of the view to the other
    "horse/Target/Bee",  // flies off the view between flowers
};

// Things that their own class walks over a stretch of fixed width, wider than the band that the panel leaves free at
// 4:3 once their own width is added. They pass under the panel while it is shown, but stay whole in the view.
constexpr std::string_view kPastThePanel[] = {
    "chicken/Target/WhiteHen",  // walks x = -1.02 to 1.02
    "chicken/Target/Pullet",    // walks x = -1.1 to 1.1
    "chicken/Target/Rooster",   // walks x = -0.9 to 0.9
    "pig/Beetle",               // runs from one edge of the view to the other
};

bool IsScenery(const Puzzle_Object& prop) {
    return std::ranges::count(kScenery, prop.GetType().Name()) > 0;
}

bool IsNamedIn(std::span<const std::string_view> paths, const Puzzle_Object& object) {
    return std::ranges::count(paths, object.Object().Path()) > 0;
}

bool IsLent(Puzzle_Object& object) {
    return dynamic_cast<PooledObject*>(&object) || object.GetComponent<ObjectPoolItem>();
}

// Whether any of its pictures is drawn now: a fruit that has still to grow is not.
bool IsDrawn(const Puzzle_Object& object) {
    return std::ranges::any_of(object.Object().GetComponentsInChildren<Renderer>(), [](const Renderer* renderer) {
        const Rect bounds = renderer->Bounds();
        return renderer->IsLive() && !dynamic_cast<const ParticleSystem*>(renderer) && renderer->Alpha() > 0 &&
               bounds.width > 0 && bounds.height > 0;
    });
}

bool IsToBeSeen(Puzzle_Object& object) {
    if (!object.IsLive() || IsLent(object) || IsNamedIn(kOnTheirOwnWays, object) || !IsDrawn(object)) return false;
    return object.SlotContainer() ? object.IsCollectComplete() : !IsScenery(object);
}

// Where the panel covers the view while it is shown, wherever it is now.
std::optional<Rect> ShownPanel() {
    for (PuzzlePanel* panel : World::Get<Scene>().FindAll<PuzzlePanel>()) {
        if (!panel->IsLive()) continue;
        const Rect now = panel->GetObjectSize().GetObjectRect();
        const ObjectPosition* placement = panel->GetComponent<ObjectPosition>();
        if (!placement) return now;
        const Vec3 shift = placement->ShowPos() - placement->PositionOf(panel->GetTransform());
        return Rect::Around(now.Center() + Vec2(shift), now.Size());
    }
    return std::nullopt;
}

float OutOf(const Rect& view, const Rect& bounds) {
    const Vec2 low = view.Min() - bounds.Min();
    const Vec2 high = bounds.Max() - view.Max();
    return std::max({0.0f, low.x, low.y, high.x, high.y});
}

float Under(const std::optional<Rect>& panel, const Rect& bounds) {
    if (!panel || !panel->Overlaps(bounds)) return 0;
    return std::min(bounds.Max().x, panel->Max().x) - std::max(bounds.Min().x, panel->Min().x);
}

// Keeps the worst moment of each thing.
class SightWatch {
public:
    explicit SightWatch(Rect view) : _view(view) {}

    void Look(bool isPanelShown) {
        const std::optional<Rect> panel = isPanelShown ? ShownPanel() : std::nullopt;
        for (Puzzle_Object* object : World::Get<Scene>().FindAll<Puzzle_Object>()) {
            if (!IsToBeSeen(*object)) continue;
            const Rect bounds = object->GetObjectSize().GetObjectRect();
            Note({object->Object().Path(), bounds, OutOf(_view, bounds),
                  IsNamedIn(kPastThePanel, *object) ? 0 : Under(panel, bounds)});
        }
    }

    std::vector<SightBreach> Breaches() const {
        std::vector<SightBreach> breaches;
        for (const auto& [path, breach] : _worst) breaches.push_back(breach);
        return breaches;
    }

private:
    void Note(const SightBreach& now) {
        if (now.outOfView < kLeeway && now.underPanel < kLeeway) return;
        auto [found, isNew] = _worst.try_emplace(now.path, now);
        SightBreach& worst = found->second;
        if (isNew || now.outOfView + now.underPanel > worst.outOfView + worst.underPanel) worst.bounds = now.bounds;
        worst.outOfView = std::max(worst.outOfView, now.outOfView);
        worst.underPanel = std::max(worst.underPanel, now.underPanel);
    }

    Rect _view;
    std::map<std::string, SightBreach> _worst;
};

}  // namespace

std::vector<SightBreach> WatchSight(Player& player) {
    // Every object of the level has had its Init once the panel offers pieces.
    player.WaitUntil([] { return PiecesLeft() > 0; }, "the panel's pieces");
    SightWatch watch(player.View());
    struct StopWatching {
        Player& player;
        ~StopWatching() { player.WatchFrames(nullptr); }
    } stop{player};
    player.WatchFrames([&watch] { watch.Look(PiecesLeft() > 0); });
    Solve(player);
    player.Wait(kWatchAfterLast);
    return watch.Breaches();
}

std::string Describe(const SightBreach& breach) {
    std::string text = fmt::format("{}: [{:.2f}, {:.2f}] to [{:.2f}, {:.2f}]", breach.path, breach.bounds.Min().x,
                                   breach.bounds.Min().y, breach.bounds.Max().x, breach.bounds.Max().y);
    if (breach.outOfView > 0) text += fmt::format(", {:.2f} out of the view", breach.outOfView);
    if (breach.underPanel > 0) text += fmt::format(", {:.2f} under the panel", breach.underPanel);
    return text;
}

}  // namespace hayloft

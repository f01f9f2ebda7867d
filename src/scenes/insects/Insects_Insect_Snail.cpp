/*
 * Plays a snail whose leaves have to come off before it can be moved itself. Play_Virtual locks
 * movement and fills _leafs. While that list holds a leaf, a press goes to PeelLeaf and a release
 * is dropped. The press that takes the last leaf unlocks movement, and the presses after it go on
 * to Insects_Eater.
 */
#include "scenes/insects/Insects_Insect_Snail.h"

#include "audio/AudioController.h"
#include "common/ObjectPool.h"
#include "motion/Object_Jelly.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "scenes/insects/Insects_Insect_SnailLeaf.h"
#include "touch/TouchController.h"

namespace hayloft {
namespace {

constexpr int kBites = 2;
constexpr int kMostLeaves = 3;
// Each leaf lies this much nearer than the one before.
constexpr float kLeafDepthStep = 0.001f;

}  // namespace

Insects_Insect_Snail::Insects_Insect_Snail() : Insects_Eater(kBites) {}

void Insects_Insect_Snail::Describe(Type<Insects_Insect_Snail>& type) {
    type.Base<Insects_Eater>();
    type.Field("_poolLeafs", &Insects_Insect_Snail::_poolLeafs).Required();
    type.Field("_pointsLeaf", &Insects_Insect_Snail::_pointsLeaf);
}

void Insects_Insect_Snail::Check(ContentCheck& check) const {
    Insects_Eater::Check(check);
    check.Require(std::ssize(_pointsLeaf) >= kMostLeaves, "_pointsLeaf", "too few for the leaves that it may carry");
}

void Insects_Insect_Snail::Init_Virtual() {
    // A snail that is set up again keeps its plugin and the handler bound to it.
    if (_pluginSkeletonAnim) return;
    _pluginSkeletonAnim = GetPlugin<Puzzle_ObjectPlugin_SkeletonAnim>();
    _pluginSkeletonAnim->OnSkeletonAnim_TouchDown = {this, &Insects_Insect_Snail::OnSkeletonAnim_TouchDown};
}

void Insects_Insect_Snail::Play_Virtual() {
    _touchObject->SetIsCanMove(false);
    GenerationLeafs();
    Insects_Eater::Play_Virtual();
}

void Insects_Insect_Snail::Hide_Virtual() {
    Insects_Eater::Hide_Virtual();
    // The list is emptied here, so the next GenerationLeafs counts from zero. Peeled leaves are no
    // longer in it and return to the pool when their fall ends.
    for (Insects_Insect_SnailLeaf* leaf : std::exchange(_leafs, {})) leaf->SetPool();
}

void Insects_Insect_Snail::GenerationLeafs() {
    const int count = Random::Range(1, kMostLeaves + 1);
    // Works on a copy and strikes out each point used, so no two leaves share one. Check has made
    // sure that the points cannot run out.
    std::vector<Ref<Transform>> bare = _pointsLeaf;
    while (std::ssize(_leafs) < count) {
        const auto point = bare.begin() + Random::Index(bare.size());
        auto* leaf = _poolLeafs->Get<Insects_Insect_SnailLeaf>();
        _leafs.emplace_back(leaf);
        // The leaf is already counted here, so the first lies at -0.001, the second at -0.002 and
        // the third at -0.003.
        leaf->LieOn(**point, -kLeafDepthStep * static_cast<float>(_leafs.size()));
        bare.erase(point);
    }
}

void Insects_Insect_Snail::onTouch_Down(const Touches& touches) {
    if (!_leafs.empty()) {
        PeelLeaf(touches);
        return;
    }
    AudioController::Instance().PlaySound(SOUND_TYPE::Animals_bug_tap);
    Insects_Eater::onTouch_Down(touches);
    // No tap animation breaks off its meal, at the end of which it would walk out of the child's hand.
    if (_pluginSkeletonAnim->GetPlayKey() == "eat") _pluginSkeletonAnim->Play({"idle"});
}

void Insects_Insect_Snail::PeelLeaf(const Touches& touches) {
    TouchController& dispatcher = *TouchController::instance;
    _touchObject->SetTouchUpOutsideManual();
    const Vec2 finger = dispatcher.GetSimpleTouchStruct(touches.front().fingerId)->curPositionStruct.WorldPos();
    const auto nearest = std::ranges::min_element(_leafs, {}, [finger](const Insects_Insect_SnailLeaf* leaf) {
        return glm::distance(Vec2(leaf->GetTransform().Position()), finger);
    });
    // Taken before the erase, which invalidates the iterator.
    TouchObject& leaf = (*nearest)->GetTouchObject();
    _leafs.erase(nearest);
    // The same press passes to the leaf, so the finger need not be lifted first.
    dispatcher.AddObjectWithTouch(&leaf, touches);
    _jelly->Play();
    if (_leafs.empty()) _touchObject->SetIsCanMove(true);
}

void Insects_Insect_Snail::onTouch_UpUniversal(const Touches& touches) {
    if (_leafs.empty()) Insects_Eater::onTouch_UpUniversal(touches);
}

}  // namespace hayloft

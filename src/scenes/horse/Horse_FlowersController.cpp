/*
 * Lays out places across the view and keeps them supplied with flowers. Init measures the places
 * and fills those left of the panel with puzzle flowers; once the puzzle is done, the rest are
 * grown. A flower's fall or last bite leads to SetHide, which lets go of it and has SetGrow take
 * another from the pool for the same place. Each flower carries its place number with it for this.
 */
#include "scenes/horse/Horse_FlowersController.h"

#include "camera/CameraController.h"
#include "common/Helper.h"
#include "common/ObjectPool.h"
#include "game/GamePuzzleClass.h"
#include "motion/ObjectSize.h"
#include "platform/reflect/Type.h"
#include "puzzle/panel/Puzzle_SlotContainer.h"
#include "scenes/horse/Horse_FlowerPool.h"

namespace hayloft {
namespace {

constexpr float kFlowerWidth = 0.4f;
// Each place lies this much nearer than the one to its left.
constexpr float kDepthStep = 0.1f;
constexpr int kAnyKind = -1;
constexpr Vec2 kFirstGrowDelay{0, 1};
constexpr Vec2 kRegrowDelay{1, 2};

}  // namespace

void Horse_FlowersController::Describe(Type<Horse_FlowersController>& type) {
    type.Field("_transform", &Horse_FlowersController::_transform).OrOwn().Required();
    type.Field("_poolFlowers", &Horse_FlowersController::_poolFlowers).Required();
    type.Field("_border", &Horse_FlowersController::_border);
    type.Field("_minOffset", &Horse_FlowersController::_minOffset);
    type.Field("_puzzleOffset", &Horse_FlowersController::_puzzleOffset);
}

void Horse_FlowersController::Init() {
    InitPos();
    SetPuzzle();
}

void Horse_FlowersController::InitPos() {
    const float viewWidth = CameraController::CameraSize().x;
    const float notch = CameraController::SafeAres().x;
    const float width = viewWidth - _border.x - _border.y - 2 * notch;
    // With a view 2.4 wide, no notch and the default margins, width is 2.2: 4 places fit, the gap
    // is 0.2, and they stand at -0.9, -0.3, 0.3 and 0.9. Counting an offset for the last flower
    // too keeps the gap from falling below _minOffset.
    const float count = std::floor(width / (_minOffset + kFlowerWidth));
    // A single place has no gap, and would divide by zero.
    const float gap = count > 1 ? (width - kFlowerWidth * count) / (count - 1) : 0;
    const float left = _border.x - viewWidth / 2 + notch;
    for (int posId = 0; posId < static_cast<int>(count); ++posId) {
        _flowersPosition.push_back(left + kFlowerWidth / 2 + static_cast<float>(posId) * (kFlowerWidth + gap));
    }
}

void Horse_FlowersController::SetPuzzle() {
    auto& scene = dynamic_cast<GamePuzzleClass&>(*GameMainClass::instance);
    const int kindCount = _poolFlowers->PrefabCount();
    const std::vector<int> kinds = Helper::GetListIntRnd(0, kindCount, kindCount);
    // The places run from left to right, so the first one under the panel ends the loop. With 2
    // kinds and 3 free places, the third asks for any kind.
    for (int posId = 0; posId < PlaceCount() && !IsUnderPanel(posId); ++posId) {
        Horse_Flower* flower = GetFlower(posId < kindCount ? kinds[posId] : kAnyKind);
        AssignPlace(*flower, posId, GetFlowerPos(flower, posId));
        scene.AddPuzzleObject(flower);
    }
}

void Horse_FlowersController::OnPuzzle_CollectComplete() {
    for (int posId = 0; posId < PlaceCount(); ++posId) {
        if (IsUnderPanel(posId)) SetGrow(posId, Random::Range(kFirstGrowDelay));
    }
}

Horse_Flower* Horse_FlowersController::GetFlower(int prefabId) {
    Horse_Flower* flower = _poolFlowers->Get<Horse_FlowerPool>(prefabId)->Flower();
    // SetHide takes these three off again, so a flower that comes round a second time does not
    // report twice.
    flower->OnObject_CollectComplete.Add(this, &Horse_FlowersController::OnObject_CollectComplete);
    flower->OnFlower_FallComplete.Add(this, &Horse_FlowersController::OnFlower_FallComplete);
    flower->OnFlower_EatingComplete.Add(this, &Horse_FlowersController::OnFlower_EatingComplete);
    _flowers.emplace_back(flower);
    return flower;
}

Vec3 Horse_FlowersController::GetFlowerPos(Horse_Flower* flower, int posId) const {
    ObjectSize& size = flower->GetObjectSize();
    size.ReInit();
    const Vec3 row = _transform->Position();
    // The origin is raised by the distance to the lower edge: with the ground at -0.5 and the edge
    // 0.3 below the origin, y is -0.2.
    return {_flowersPosition[posId], row.y + std::abs(size.GetLocalDistance(0, -1).y),
            row.z - kDepthStep * static_cast<float>(posId)};
}

void Horse_FlowersController::SetGrow(int posId, float delay) {
    Horse_Flower* flower = GetFlower(kAnyKind);
    const Vec3 position = GetFlowerPos(flower, posId);
    // These flowers skip AddPuzzleObject, so their Init and slot set-up are called by hand.
    flower->Init();
    flower->SlotContainer()->Init(flower, nullptr);
    PutInRow(flower->RootTransform(), position);
    AssignPlace(*flower, posId, position);
    flower->Grow(delay);
}

void Horse_FlowersController::SetHide(Horse_Flower* flower) {
    // Letting go comes before SetGrow, so that if the pool hands out the same flower again, it
    // keeps its new entry and subscriptions.
    flower->OnObject_CollectComplete.Remove(this);
    flower->OnFlower_FallComplete.Remove(this);
    flower->OnFlower_EatingComplete.Remove(this);
    std::erase(_flowers, flower);
    SetGrow(flower->PosId(), Random::Range(kRegrowDelay));
}

bool Horse_FlowersController::IsUnderPanel(int posId) const {
    // With a half width of 1.2 and the default offset, places beyond 0.5 are under it.
    return _flowersPosition[posId] > CameraController::HalfViewWidth() - _puzzleOffset;
}

void Horse_FlowersController::PutInRow(Transform& thing, Vec3 position) {
    thing.SetParent(_transform);
    thing.SetPosition(position);
}

void Horse_FlowersController::AssignPlace(Horse_Flower& flower, int posId, Vec3 position) {
    flower.SetPositionId(posId);
    PutInRow(flower.SlotContainer()->Points().front()->RootTransform(), position);
}

void Horse_FlowersController::OnObject_CollectComplete(Puzzle_Object* flower) {
    static_cast<Horse_Flower*>(flower)->Play();
}

void Horse_FlowersController::OnFlower_FallComplete(Puzzle_Object* flower) {
    SetHide(static_cast<Horse_Flower*>(flower));
}

void Horse_FlowersController::OnFlower_EatingComplete(Puzzle_Object* flower) {
    SetHide(static_cast<Horse_Flower*>(flower));
}

}  // namespace hayloft

/*
 * Takes flowers into the girl's bouquet. Horse_Girl asks her plugin, which looks for a free point
 * and hands the flower to it; she plays happy and then idle only when that worked. The drop zone
 * is off until collecting starts, and the fist is hidden until a first flower is offered.
 */
#include "scenes/horse/Horse_Girl.h"

#include "common/Helper.h"
#include "platform/physics/Collider2D.h"
#include "platform/reflect/Type.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "scenes/horse/Horse_Girl_FlowerPoint.h"

namespace hayloft {

bool Horse_Girl::AddFlower(Horse_Flower* flower) {
    auto* bouquet = GetPlugin<Horse_GirlPlugin_Flowers>();
    // False makes the flower throw itself away instead.
    if (!bouquet || !bouquet->AddFlower(flower)) return false;
    _pluginSkeleton->Play({"happy", "idle"});
    return true;
}

void Horse_GirlPlugin_Flowers::Describe(Type<Horse_GirlPlugin_Flowers>& type) {
    type.Field("_handSR", &Horse_GirlPlugin_Flowers::_handSR).Required();
    type.Field("_objectCollider", &Horse_GirlPlugin_Flowers::_objectCollider).Required();
    type.Field("_points", &Horse_GirlPlugin_Flowers::_points).Required();
}

void Horse_GirlPlugin_Flowers::init() {
    _handSR->SetEnabled(false);
    _objectCollider->GetCollider2D().SetEnabled(false);
}

void Horse_GirlPlugin_Flowers::SetCollect_Start() {
    _objectCollider->GetCollider2D().SetEnabled(true);
}

bool Horse_GirlPlugin_Flowers::AddFlower(Horse_Flower* flower) {
    _handSR->SetEnabled(true);
    Horse_Girl_FlowerPoint* point = GetPoint();
    if (point) point->Add(flower);
    return point != nullptr;
}

Horse_Girl_FlowerPoint* Horse_GirlPlugin_Flowers::GetPoint() const {
    std::vector<Horse_Girl_FlowerPoint*> free(_points.begin(), _points.end());
    // A point counts as taken from the start of the flower's flight, since Add sets its flower
    // first.
    std::erase_if(free, [](const Horse_Girl_FlowerPoint* point) { return point->Flower() != nullptr; });
    return Helper::GetListRnd(free);
}

}  // namespace hayloft

/*
 * Takes one bed through its round of sowing, watering, growing and picking. The flags _isSeeds,
 * _isWatering and _isGrow have to be set in that order, and Plant clears all three to open the
 * next round. A release over a bucket with a path for this kind starts a ride along that path, and
 * other releases go to the food plugin. The ends of the ride, of eating and of a fall all come
 * back to Plant.
 */
#include "scenes/veggies/Veggies_Veggies.h"

#include "audio/AudioController.h"
#include "motion/ObjectAnimator.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Food.h"
#include "scenes/shared/Idioms.h"
#include "scenes/veggies/Veggies_Bucket.h"
#include "scenes/veggies/Veggies_VeggiesSeed.h"

namespace hayloft {
namespace {

constexpr Vec2 kGrowDelay{1, 4};
// The point of a bucket path toward which the vegetable drops.
constexpr std::string_view kFallPoint = "P1";

}  // namespace

void Veggies_Veggies::Describe(Type<Veggies_Veggies>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_grow", &Veggies_Veggies::_grow).Required();
    type.Field("_seed", &Veggies_Veggies::_seed).Required();
    type.Field("_objectAnimator", &Veggies_Veggies::_objectAnimator).OrOwn().Required();
}

void Veggies_Veggies::init() {
    _objectAnimator->Init(_objectTransformer);
    _pluginFood = GetPlugin<Puzzle_ObjectPlugin_Food>();
    _pluginFood->OnObjectPlugin_EatingComplete = {this, &Veggies_Veggies::OnObjectPlugin_EatingComplete};
    _pluginFood->OnObjectPlugin_FallComplete = {this, &Veggies_Veggies::OnObjectPlugin_FallComplete};
    // The plugin takes no action of its own on a release, because onTouch_UpUniversal first looks
    // for a bucket and calls SetTouchUp itself if there is no ride.
    _pluginFood->SetActionTouchUp(Puzzle_ObjectPlugin_Food::ACTION::none);
    _seed->Init(this);
}

// The first round begins already sown, so water alone is enough to start growth. Later rounds have
// to wait for the seed to be tapped.
void Veggies_Veggies::setCollect_InitComplete() {
    Seeds();
    SetTouchable(false);
    _grow->Plant();
}

void Veggies_Veggies::onPuzzlePlane_HideComplete() {
    if (!_slotContainer) Grow();
}

void Veggies_Veggies::Plant() {
    _isGrow = _isSeeds = _isWatering = false;
    SnapBack(*this);
    _pluginFood->ReInit();
    // A ride into the bucket has left it touchable and edible.
    _pluginFood->LeaveTheHand();
    // The flags are already cleared here, so the bed counts as unsown until the seed shown next
    // has been tapped and has finished hiding.
    _grow->Plant();
    _seed->Show();
}

// Water that comes before sowing is not remembered, and a second watering in the same round
// changes nothing.
void Veggies_Veggies::Watering() {
    if (!_isSeeds || _isWatering) return;
    _isWatering = true;
    Grow();
}

void Veggies_Veggies::Grow() {
    // _isGrow lets growth start once in a round, so a repeated call cannot draw a new delay or
    // queue a second completion.
    if (!_isSeeds || !_isWatering || _isGrow) return;
    _isGrow = true;
    _grow->Grow(Random::Range(kGrowDelay), {this, &Veggies_Veggies::OnGrow_Complete});
}

void Veggies_Veggies::OnGrow_Complete() {
    _pluginFood->SetActive(true);
}

void Veggies_Veggies::onTouch_Down(const Touches&) {
    if (_touchObject->IsCanMove()) AudioController::Instance().PlaySound(SOUND_TYPE::Common_take_item);
}

void Veggies_Veggies::onTouch_UpUniversal(const Touches&) {
    // Only the front-most marker counts: a bucket behind something else is not where the vegetable was let go.
    const Markers markers = RaycastColliders(_transform->Position(), "bucket", 1);
    // The bucket is kept in a member because the path's completion callback needs it later. Each
    // release overwrites it, and a release away from a bucket sets it to null.
    _bucket = markers.empty() ? nullptr : markers.front()->ParentScript<Veggies_Bucket>();
    // typeid(*this) yields the type of the actual object, so a carrot asks for the path of
    // Veggies_Veggies_Carrot and not for that of this base class.
    if (ObjectAnimator_Path* path = _bucket ? _bucket->GetPath(typeid(*this)) : nullptr) {
        _objectAnimator->Play(path, {this, &Veggies_Veggies::OnBucket_PathComplete}, nullptr,
                              {this, &Veggies_Veggies::OnBucket_PointStart});
    } else {
        _pluginFood->SetTouchUp();
    }
}

void Veggies_Veggies::OnBucket_PointStart(ObjectAnimator_Point* point) {
    if (point->Object().Name() == kFallPoint) AudioController::Instance().PlaySound(SOUND_TYPE::Common_fall);
}

void Veggies_Veggies::OnBucket_PathComplete() {
    // It was snatched from its ride and thrown, and the end of that fall replants it.
    if (!_bucket) return;
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_door_house_stairs);
    _bucket->Jelly()->Play();
    _bucket = nullptr;
    Plant();
}

}  // namespace hayloft

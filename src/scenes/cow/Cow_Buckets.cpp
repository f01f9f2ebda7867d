/*
 * A drink bucket passes each press and release on to its eating piece and snaps back to its place
 * when let go. The milk and water buckets fill that same piece, one by the cow's squirts and the
 * other by being held over the pool. The vegetable bucket has no piece and hands out food from a
 * pool of objects.
 */
#include "scenes/cow/Cow_Buckets.h"

#include "audio/AudioController.h"
#include "common/ObjectPool.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "puzzle/eating/Puzzle_EatingPiece.h"
#include "puzzle/eating/Puzzle_EatingPiece_PluginProgress.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {

void Cow_DrinkBucket::Describe(Type<Cow_DrinkBucket>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_piece", &Cow_DrinkBucket::_piece).Required();
}

void Cow_DrinkBucket::init() {
    _piece->Init(false);
}

void Cow_DrinkBucket::onTouch_Down(const Touches&) {
    _piece->OnTouch_Down();
}

void Cow_DrinkBucket::onTouch_UpUniversal(const Touches&) {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_place);
    _piece->OnTouch_UpUniversal();
    SnapBack(*this);
    _jelly->Play();
}

void Cow_MilkBucket::MilkAdd() {
    // The udder has counted the squirt off before this is called, so milk that is lost here is not
    // given back.
    if (IsCollectComplete() && TouchFingerId() == kNoFinger) _piece->SetIncrease();
}

void Cow_WaterBucket::Describe(Type<Cow_WaterBucket>& type) {
    type.Base<Cow_DrinkBucket>();
    type.Field("_wateringPoint", &Cow_WaterBucket::_wateringPoint).Required();
}

void Cow_WaterBucket::init() {
    Cow_DrinkBucket::init();
    _pieceProgress = _piece->GetPlugin<Puzzle_EatingPiece_PluginProgress>();
}

void Cow_WaterBucket::OnTouch_DownMove_Update(TouchObject*, const Touches&) {
    // Tests the level that the filling is heading for, so a full bucket makes no more sound and
    // takes no more water.
    if (_pieceProgress->ProgressTo() >= 1) return;
    // The watering point has to be over the pool, not the middle of the bucket.
    if (RaycastColliders(_wateringPoint->Position(), "pool", 1).empty()) return;
    AudioController::Instance().PlaySoundOnce(SOUND_TYPE::Common_cow_bucket);
    _piece->SetIncrease();
    // A bucket that was picked up empty could otherwise not be drunk from until it had been put down.
    _piece->SetActive(true);
}

void Cow_VeggiesBucket::Describe(Type<Cow_VeggiesBucket>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_poolVeggies", &Cow_VeggiesBucket::_poolVeggies);
}

void Cow_VeggiesBucket::onTouch_Down(const Touches& touches) {
    _jelly->Play();
    // The pool is not a required field. A bucket without one only wobbles.
    if (!_poolVeggies) return;
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_take_item);
    HandFoodToFinger(_poolVeggies, touches);
}

}  // namespace hayloft

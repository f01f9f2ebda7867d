/*
 * Takes a pooled leaf from its random skin to its fall. LieOn fixes it to a shell point, a press
 * frees it from the snail, and a release throws it, after which OnFall_Complete puts it back in
 * the pool.
 */
#include "scenes/insects/Insects_Insect_SnailLeaf.h"

#include "audio/AudioController.h"
#include "common/Helper.h"
#include "motion/ObjectSize.h"
#include "motion/Object_Falling.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "puzzle/ScreenRoot.h"

namespace hayloft {

void Insects_Insect_SnailLeaf::Describe(Type<Insects_Insect_SnailLeaf>& type) {
    type.Base<ObjectPoolItem>();
    type.Field("_spriteRenderer", &Insects_Insect_SnailLeaf::_spriteRenderer).Required();
    type.Field("_transformImg", &Insects_Insect_SnailLeaf::_transformImg).Required();
    type.Field("_touchObject", &Insects_Insect_SnailLeaf::_touchObject).OrOwn().Required();
    type.Field("_falling", &Insects_Insect_SnailLeaf::_falling).OrOwn().Required();
    type.Field("_objectSize", &Insects_Insect_SnailLeaf::_objectSize).OrOwn().Required();
    type.Field("_skins", &Insects_Insect_SnailLeaf::_skins).Required();
}

void Insects_Insect_SnailLeaf::InitPool_Virtual() {
    _spriteRenderer->SetSprite(Helper::GetListRnd(_skins));
    _touchObject->Init();
    _falling->Init(_objectSize);
}

void Insects_Insect_SnailLeaf::LieOn(Transform& point, float depth) {
    // The parent comes first, because the position and scale set below are relative to it.
    _transform->SetParent(&point);
    _transform->SetLocalPosition({0, 0, depth});
    // It may come mirrored from its last snail.
    _transform->SetLocalScale(Vec3(1));
    // Only the picture turns, so the leaf's own transform keeps its angle.
    _transformImg->SetLocalAngle(Random::Range(0.0f, 360.0f));
}

void Insects_Insect_SnailLeaf::OnTouch_Down(TouchObject*, const Touches&) {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_leafs);
    // Off the shell's point, the leaf no longer follows the snail.
    MoveUnderScreenRoot(*_transform);
}

void Insects_Insect_SnailLeaf::OnTouch_UpUniversal(TouchObject*, const Touches&) {
    Throw(*_touchObject, *_falling, {this, &Insects_Insect_SnailLeaf::OnFall_Complete});
}

}  // namespace hayloft

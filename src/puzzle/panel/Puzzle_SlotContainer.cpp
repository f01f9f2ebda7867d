/*
 * Carries one puzzle piece between two looks, that of the panel and full size at angle 0. Init
 * takes the piece in and records the panel look, so it must come before SetBack, which returns to
 * that record. Touch, collect and back each switch the targets and then call SetTransform, whose
 * tween drives OnTransform_Update.
 */
#include "puzzle/panel/Puzzle_SlotContainer.h"

#include "motion/ObjectSize.h"
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"
#include "puzzle/panel/Puzzle_Slot.h"
#include "touch/TouchObject_Lifter.h"

namespace hayloft {

void Puzzle_SlotContainer::Describe(Type<Puzzle_SlotContainer>& type) {
    type.Field("_transform", &Puzzle_SlotContainer::_transform).OrOwn().Required();
    type.Field("_transformObject", &Puzzle_SlotContainer::_transformObject).Required();
    type.Field("_transformLifter", &Puzzle_SlotContainer::_transformLifter);
    type.Field("_points", &Puzzle_SlotContainer::_points).Required();
    type.Field("_objectsCollectFirst", &Puzzle_SlotContainer::_objectsCollectFirst);
    type.Field("_panelFit", &Puzzle_SlotContainer::_panelFit);
    // SetTransform gives its tween this same text, so the two must change together.
    type.Handler("OnTransform_Update", &Puzzle_SlotContainer::OnTransform_Update);
}

void Puzzle_SlotContainer::OnCreate() {
    _homeScale = _transform->Scale();
}

void Puzzle_SlotContainer::Init(Puzzle_Object* puzzleObject, Puzzle_Slot* puzzleSlot) {
    Transform& piece = puzzleObject->RootTransform();
    // The carrier may lie inside the piece, which could not then become a child of something below
    // itself, so the parts leave first.
    StepOutOf(piece);
    piece.SetParent(_transformObject);
    piece.SetLocalPosition(Vec3(0));
    piece.SetLocalAngle(0);
    piece.SetLocalScale(Vec3(1));

    ObjectSize& size = puzzleObject->GetObjectSize();
    if (puzzleSlot) {
        _transform->SetScale(_homeScale);
        HangOnLifter(*puzzleSlot, GripAtFullSize(size));
        ShrinkToFit(size);
    }
    size.ReInit();

    // Recorded after the shrink, so that SetBack returns to the fitted scale.
    _startLocalScale = _transformObject->LocalScale();
    _startLocalRotation = {0, 0, _transformObject->LocalAngle()};
    for (Puzzle_Point* point : _points) point->Init();
}

// The carrier goes first. A target nested in it leaves with it, is then no longer within the
// piece, and keeps its parent.
void Puzzle_SlotContainer::StepOutOf(Transform& piece) {
    const auto stepOut = [&](Transform& part) {
        if (part.Object().IsWithin(piece.Object())) part.SetParent(piece.Parent());
    };
    stepOut(*_transform);
    for (const Puzzle_Point* point : _points) stepOut(point->RootTransform());
}

void Puzzle_SlotContainer::ShrinkToFit(ObjectSize& size) {
    if (!_panelFit) return;
    size.ReInit();
    // A piece of 3 by 1 with a fit of 2 by 2 exceeds it by 1.5 and 0.5, so a scale of 0.6 becomes
    // 0.4. The 1 keeps a smaller piece from growing.
    const Vec2 excess = size.Size() / *_panelFit;
    _transformObject->SetLocalScaleXY(Vec2(_transformObject->LocalScale()) / std::max({excess.x, excess.y, 1.0f}));
}

// Without a lifter point, the scale is 1 just for the measurement and is then put back, which is
// why ShrinkToFit measures again.
Vec2 Puzzle_SlotContainer::GripAtFullSize(ObjectSize& size) {
    if (_transformLifter) return _transformLifter->Position();
    const Vec3 panelScale = _transformObject->LocalScale();
    _transformObject->SetLocalScale(Vec3(1));
    size.ReInit();
    _transformObject->SetLocalScale(panelScale);
    return size.GetObjectPosition(0, 0);
}

void Puzzle_SlotContainer::HangOnLifter(const Puzzle_Slot& slot, Vec2 grip) {
    TouchObject_Lifter* lifter = slot.GetTouchObject().Lifter();
    if (!lifter) return;
    // Moved before the carrier is attached, as a later move would drag the carrier along.
    lifter->GetTransform().SetPositionXY(grip);
    lifter->SetScaleContainer(_transformObject);
    _transform->SetParent(&lifter->GetTransform());
}

bool Puzzle_SlotContainer::ArePrerequisitesPlaced() const {
    // One that is gone has been used up since it was placed.
    return std::ranges::all_of(_objectsCollectFirst,
                               [](const Puzzle_Object* object) { return !object || object->IsCollectComplete(); });
}

Puzzle_Point* Puzzle_SlotContainer::GetPoint() const {
    const auto distanceTo = [this](const Puzzle_Point* point) {
        return glm::distance(Vec2(point->ObjectContainer().Position()), Vec2(_transform->Position()));
    };
    // Distances of 0.5 and 0.15 give the second target. A nearest one at 0.3 gives null, and so
    // does an empty list, which the end test catches before the iterator is read.
    const auto nearest = std::ranges::min_element(_points, {}, distanceTo);
    return nearest != _points.end() && distanceTo(*nearest) <= kSnapDistance ? nearest->Get() : nullptr;
}

void Puzzle_SlotContainer::OnTouch_Down(float time) {
    for (Puzzle_Point* point : _points) point->Show();
    SetTransform(Vec3(1), 0, time);
}

void Puzzle_SlotContainer::SetCollect(float time, Puzzle_Point* point) {
    for (Puzzle_Point* candidate : _points) {
        if (candidate == point) {
            candidate->Collect(time);
        } else {
            candidate->Hide();
        }
    }
    SetTransform(Vec3(1), 0, time);
}

void Puzzle_SlotContainer::SetBack(float time) {
    for (Puzzle_Point* point : _points) point->Hide();
    SetTransform(_startLocalScale, _startLocalRotation.z, time);
}

void Puzzle_SlotContainer::SetTransform(Vec3 scaleTo, float angleTo, float time) {
    _scaleFrom = _transformObject->LocalScale();
    _scaleTo = scaleTo;
    _angleFrom = _transformObject->LocalAngle();
    // The target is the start plus a difference, not the angle itself: with a difference of 10
    // from 350 to 0 it is 360, and the plain Lerp does not turn 350 back.
    _angleTo = _angleFrom + DeltaAngle(_angleFrom, angleTo);
    Tween::Stop(Object());
    Tween::Value(Object(), {.time = time, .ease = TweenEase::easeInOutSine, .onUpdate = "OnTransform_Update"});
}

void Puzzle_SlotContainer::FinishTransform() {
    Tween::Stop(Object());
    OnTransform_Update(1);
}

void Puzzle_SlotContainer::OnTransform_Update(float t) {
    // The scale is uniform: x stands for y too, and z stays 1.
    const float scale = Lerp(_scaleFrom.x, _scaleTo.x, t);
    _transformObject->SetLocalScale({scale, scale, 1});
    _transformObject->SetLocalAngle(Lerp(_angleFrom, _angleTo, t));
}

}  // namespace hayloft

/*
 * Drives the opacity of a target's silhouette through one updater value. Show loops that value,
 * Hide and Collect bring it to zero, and its update event writes it to the renderers. The size
 * plugin only holds a reference by which others measure the target.
 */
#include "puzzle/panel/Puzzle_PointPlugin.h"

#include "motion/ObjectSize.h"
#include "motion/Object_UpdaterValue.h"
#include "platform/reflect/Type.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "puzzle/panel/Puzzle_Point.h"

namespace hayloft {
namespace {

constexpr float kFaintest = 0.25f;
constexpr float kStrongest = 0.5f;
constexpr float kPulseSpeed = 0.5f;
constexpr float kFadeOutSpeed = 2;

}  // namespace

void Puzzle_PointPlugin::Init(Puzzle_Point* puzzlePoint) {
    // Stored before the hook runs, so that an override can use it.
    _puzzlePoint = puzzlePoint;
    init();
}

void Puzzle_PointPlugin_Alpha::Describe(Type<Puzzle_PointPlugin_Alpha>& type) {
    type.Field("_updaterValue", &Puzzle_PointPlugin_Alpha::_updaterValue).OrOwn().Required();
    type.Field("_spriteRenderers", &Puzzle_PointPlugin_Alpha::_spriteRenderers);
    type.Field("_skeletonRenderers", &Puzzle_PointPlugin_Alpha::_skeletonRenderers);
}

void Puzzle_PointPlugin_Alpha::init() {
    // Drops all earlier subscribers, so a repeated init does not subscribe twice. The updater
    // cannot be shared with another listener.
    _updaterValue->OnUpdateValue_Update.Clear();
    _updaterValue->OnUpdateValue_Update.Add(this, &Puzzle_PointPlugin_Alpha::OnUpdateValue_Update);
    // Comes after subscribing, so that an update raised from here would reach the renderers.
    _updaterValue->Init(0);
}

void Puzzle_PointPlugin_Alpha::Show() {
    _updaterValue->SetLoop(kFaintest, kStrongest, kPulseSpeed, TweenEase::easeInOutSine, kPulseSpeed,
                           TweenEase::easeInOutSine);
}

void Puzzle_PointPlugin_Alpha::Hide() {
    _updaterValue->Set(0, kFadeOutSpeed, TweenEase::easeInSine);
}

void Puzzle_PointPlugin_Alpha::Collect(float time) {
    // Passes the flight time, negated, where Hide passes a speed.
    _updaterValue->Set(0, -time, TweenEase::easeInSine);
}

void Puzzle_PointPlugin_Alpha::OnUpdateValue_Update() {
    const float alpha = _updaterValue->CurValue();
    for (SpriteRenderer* sprite : _spriteRenderers) sprite->SetAlpha(alpha);
    // Skeletons are painted black, while sprites keep their own colour and change only in alpha.
    for (SkeletonRenderer* skeleton : _skeletonRenderers) skeleton->SetColor({0, 0, 0, alpha});
}

void Puzzle_PointPlugin_Size::Describe(Type<Puzzle_PointPlugin_Size>& type) {
    type.Field("_objectSize", &Puzzle_PointPlugin_Size::_objectSize).OrOwn().Required();
}

}  // namespace hayloft

/*
 * Sets the pool's flowers swaying when the pool is initialised, each in position and in angle by
 * two separate shakes.
 */
#include "scenes/cow/Cow_Pool.h"

#include "motion/Shakes.h"
#include "platform/reflect/Type.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr Vec2 kBobTime{5, 10};
constexpr Vec2 kBobHeight{0.005f, 0.01f};
constexpr Vec2 kRockTime{4, 8};
constexpr Vec2 kRockAngle{2, 4};

}  // namespace

void Cow_PoolFlower::Describe(Type<Cow_PoolFlower>& type) {
    type.Field("_shakePosition", &Cow_PoolFlower::_shakePosition).Required();
    type.Field("_shakeRotation", &Cow_PoolFlower::_shakeRotation).Required();
}

void Cow_PoolFlower::Init() {
    Sway(*_shakePosition, kBobTime, kBobHeight);
    Sway(*_shakeRotation, kRockTime, kRockAngle);
}

void Cow_Pool::Describe(Type<Cow_Pool>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_flowers", &Cow_Pool::_flowers);
}

void Cow_Pool::init() {
    // The flowers are plain components, not puzzle objects, so the pool passes its own init on to
    // them; with an empty list nothing happens.
    for (Cow_PoolFlower* flower : _flowers) flower->Init();
}

}  // namespace hayloft

/*
 * Describes one landing spot to the layer that assigns it and the bee that uses it: whether it is
 * ready, how long a stay lasts and which animation goes with it.
 */
#include "scenes/bee/Bee_BeesPoint.h"

#include "common/Helper.h"
#include "platform/reflect/Type.h"
#include "scenes/bee/Bee_Host.h"

namespace hayloft {

void Bee_BeesPoint::Describe(Type<Bee_BeesPoint>& type) {
    type.Field("_transform", &Bee_BeesPoint::_transform).OrOwn().Required();
    type.Field("_puzzleObject", &Bee_BeesPoint::_puzzleObject);
    type.Field("_transformConnect", &Bee_BeesPoint::_transformConnect);
    type.Field("_delayRange", &Bee_BeesPoint::_delayRange);
    type.Field("_animKeys", &Bee_BeesPoint::_animKeys);
}

bool Bee_BeesPoint::CheckConnect() const {
    // BeeObject is null when there is no object, so testing it first also guards the call that
    // follows.
    return BeeObject() && _puzzleObject->IsCollectComplete();
}

float Bee_BeesPoint::GetDelay() const {
    // Equal ends need no draw. A negative result becomes 0, so a range of -1 to 2 can give no
    // wait.
    return std::max(_delayRange.x == _delayRange.y ? _delayRange.x : Random::Range(_delayRange), 0.0f);
}

std::string Bee_BeesPoint::GetAnimKey() const {
    return Helper::GetListRnd(_animKeys);
}

IBee_BeeObject* Bee_BeesPoint::BeeObject() const {
    return dynamic_cast<IBee_BeeObject*>(_puzzleObject.Get());
}

}  // namespace hayloft

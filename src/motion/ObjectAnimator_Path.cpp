/*
 * Hands out the path's points one at a time, moving the cursor on, and returns null past the last.
 */
#include "motion/ObjectAnimator_Path.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void ObjectAnimator_Path::Describe(Type<ObjectAnimator_Path>& type) {
    type.Field("_points", &ObjectAnimator_Path::_points).OrOwn();
}

ObjectAnimator_Point* ObjectAnimator_Path::Next() {
    return _curPoint < std::ssize(_points) ? _points[_curPoint++].Get() : nullptr;
}

}  // namespace hayloft

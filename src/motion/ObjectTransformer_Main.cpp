#include "motion/ObjectTransformer_Main.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void ObjectTransformer_Main::Describe(hayloft::Type<ObjectTransformer_Main>& type) {
    type.Field("_transform", &ObjectTransformer_Main::_transform);
    type.Field("_type", &ObjectTransformer_Main::_type);
}

void ObjectTransformer_Main::Init(Transform* t) {
    if (!_transform) _transform = t;
    Save("init", true);
    Init_Virtual();
}

ObjectTransformer_Info* ObjectTransformer_Main::Create(std::string_view key, bool allowResave) {
    const auto [place, isNew] = _objectInfo.try_emplace(std::string(key));
    return isNew || allowResave ? &place->second : nullptr;
}

ObjectTransformer_Info* ObjectTransformer_Main::Get(std::string_view key) {
    const auto found = _objectInfo.find(key);
    return found == _objectInfo.end() ? nullptr : &found->second;
}

}  // namespace hayloft

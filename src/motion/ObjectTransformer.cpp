#include "motion/ObjectTransformer.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void ObjectTransformer::Describe(Type<ObjectTransformer>& type) {
    type.Field("_transformers", &ObjectTransformer::_transformers).OrOwn();
}

void ObjectTransformer::Init(Transform* t) {
    for (const auto& transformer : _transformers) {
        transformer->Init(t);
        const TypeInfo* type = &transformer->GetType();
        if (type == &TypeOf<ObjectTransformer_Position>()) _transformPosition = transformer->Target();
        if (type == &TypeOf<ObjectTransformer_Rotation>()) _transformRotation = transformer->Target();
        if (type == &TypeOf<ObjectTransformer_Scale>()) _transformScale = transformer->Target();
    }
    if (!_transformPosition) _transformPosition = t;
    if (!_transformRotation) _transformRotation = t;
    if (!_transformScale) _transformScale = t;
}

void ObjectTransformer::Save(TRANSFORMER_TYPE type, std::string_view key, bool allowResave) {
    for (const auto& transformer : _transformers) {
        if (type == TRANSFORMER_TYPE::ALL || type == transformer->Type()) transformer->Save(key, allowResave);
    }
}

void ObjectTransformer::Load(TRANSFORMER_TYPE type, std::string_view key, bool isLocal) {
    for (const auto& transformer : _transformers) {
        if (type == TRANSFORMER_TYPE::ALL || type == transformer->Type()) transformer->Load(key, isLocal);
    }
}

ObjectTransformer_Info* ObjectTransformer::GetInfo(TRANSFORMER_TYPE type, std::string_view key) const {
    ObjectTransformer_Main* transformer = GetObject(type);
    return transformer ? transformer->Get(key) : nullptr;
}

ObjectTransformer_Position* ObjectTransformer::GetObjectPosition() const {
    return GetObject<ObjectTransformer_Position>(TRANSFORMER_TYPE::position);
}

ObjectTransformer_Rotation* ObjectTransformer::GetObjectRotation() const {
    return GetObject<ObjectTransformer_Rotation>(TRANSFORMER_TYPE::rotation);
}

ObjectTransformer_Scale* ObjectTransformer::GetObjectScale() const {
    return GetObject<ObjectTransformer_Scale>(TRANSFORMER_TYPE::scale);
}

}  // namespace hayloft

#include "motion/ObjectTransformer_Kinds.h"

#include "platform/reflect/Type.h"
#include "platform/render/SpriteRenderer.h"

namespace hayloft {

void ObjectTransformer_Position::Save(std::string_view key, bool allowResave) {
    if (!_transform) return;
    if (auto* info = Create(key, allowResave))
        info->Set(_transform, _transform->Position(), _transform->LocalPosition());
}

void ObjectTransformer_Position::Load(std::string_view key, bool isLocal) {
    if (const auto* info = Get(key)) {
        isLocal ? _transform->SetLocalPosition(info->ValueLocal()) : _transform->SetPosition(info->ValueGlobal());
    }
}

void ObjectTransformer_Rotation::Save(std::string_view key, bool allowResave) {
    if (!_transform) return;
    if (auto* info = Create(key, allowResave)) {
        info->Set(_transform, {0, 0, _transform->Angle()}, {0, 0, _transform->LocalAngle()});
    }
}

void ObjectTransformer_Rotation::Load(std::string_view key, bool isLocal) {
    if (const auto* info = Get(key)) {
        isLocal ? _transform->SetLocalAngle(info->ValueLocal().z) : _transform->SetAngle(info->ValueGlobal().z);
    }
}

void ObjectTransformer_Scale::Save(std::string_view key, bool allowResave) {
    if (!_transform) return;
    if (auto* info = Create(key, allowResave)) info->Set(_transform, _transform->Scale(), _transform->LocalScale());
}

void ObjectTransformer_Scale::Load(std::string_view key, bool isLocal) {
    if (const auto* info = Get(key)) {
        isLocal ? _transform->SetLocalScale(info->ValueLocal()) : _transform->SetScale(info->ValueGlobal());
    }
}

void ObjectTransformer_Sprite::Describe(hayloft::Type<ObjectTransformer_Sprite>& type) {
    type.Base<ObjectTransformer_Main>();
    type.Field("_spriteRenderers", &ObjectTransformer_Sprite::_spriteRenderers).OrOwn();
}

}  // namespace hayloft

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Transform.h"

namespace hayloft {

// One snapshot of a position, a rotation (its angle in z) or a scale.
class ObjectTransformer_Info {
public:
    ObjectTransformer_Info() = default;
    ObjectTransformer_Info(const Transform* t, Vec3 valueGlobal, Vec3 valueLocal)
        : _parent(t->Parent()), _valueGlobal(valueGlobal), _valueLocal(valueLocal) {}

    void Set(const Transform* t, Vec3 valueGlobal, Vec3 valueLocal) { *this = {t, valueGlobal, valueLocal}; }

    Transform* Parent() const { return _parent; }
    Vec3 ValueGlobal() const { return _valueGlobal; }
    Vec3 ValueLocal() const { return _valueLocal; }

private:
    Ref<Transform> _parent;
    Vec3 _valueGlobal{0};
    Vec3 _valueLocal{0};
};

// Base of the components that keep named snapshots of one part of a transform's pose.
class ObjectTransformer_Main : public Component {
public:
    NAMED_MEMBER_ENUM(TRANSFORMER_TYPE, NONE, position, rotation, scale, sprite, ALL = 99);
    static void Describe(hayloft::Type<ObjectTransformer_Main>& type);

    // Takes `t` unless it has a transform of its own, and saves "init".
    void Init(Transform* t);
    virtual void Save(std::string_view /*key*/, bool /*allowResave*/) {}
    // Restores values and never the parent. A key that was not saved does nothing.
    virtual void Load(std::string_view /*key*/, bool /*isLocal*/) {}

    // The snapshot to fill, or none when the key exists and may not be saved again.
    ObjectTransformer_Info* Create(std::string_view key, bool allowResave);
    ObjectTransformer_Info* Get(std::string_view key);

    TRANSFORMER_TYPE Type() const { return _type; }
    // The transform that it saves and restores.
    Transform* Target() const { return _transform; }

protected:
    virtual void Init_Virtual() {}

    Ref<Transform> _transform;
    TRANSFORMER_TYPE _type = TRANSFORMER_TYPE::NONE;

private:
    std::map<std::string, ObjectTransformer_Info, std::less<>> _objectInfo;
};

}  // namespace hayloft

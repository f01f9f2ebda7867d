#pragma once

#include <vector>

#include "motion/ObjectTransformer_Kinds.h"

namespace hayloft {

// Saves and restores an object's pose by name, and knows which of its transforms moves, which turns and which scales.
class ObjectTransformer : public Component {
public:
    using TRANSFORMER_TYPE = ObjectTransformer_Main::TRANSFORMER_TYPE;
    static void Describe(Type<ObjectTransformer>& type);

    // `t` stands in wherever no transformer names a transform. Saves "init".
    void Init(Transform* t = nullptr);

    Transform* TransformPosition() const { return _transformPosition; }
    Transform* TransformRotation() const { return _transformRotation; }
    Transform* TransformScale() const { return _transformScale; }

    void Save(std::string_view key, bool allowResave) { Save(TRANSFORMER_TYPE::ALL, key, allowResave); }
    void Save(TRANSFORMER_TYPE type, std::string_view key, bool allowResave);
    void Load(std::string_view key, bool isLocal) { Load(TRANSFORMER_TYPE::ALL, key, isLocal); }
    void Load(TRANSFORMER_TYPE type, std::string_view key, bool isLocal);
    // The snapshot of the first transformer of that kind, or none.
    ObjectTransformer_Info* GetInfo(TRANSFORMER_TYPE type, std::string_view key) const;

    // The first transformer of that kind, or none. Transformers know their kind from Init on.
    template <class T = ObjectTransformer_Main>
    T* GetObject(TRANSFORMER_TYPE type) const {
        for (const auto& transformer : _transformers) {
            if (transformer->Type() == type) return dynamic_cast<T*>(transformer.Get());
        }
        return nullptr;
    }
    ObjectTransformer_Position* GetObjectPosition() const;
    ObjectTransformer_Rotation* GetObjectRotation() const;
    ObjectTransformer_Scale* GetObjectScale() const;

private:
    std::vector<Ref<ObjectTransformer_Main>> _transformers;
    Ref<Transform> _transformPosition;
    Ref<Transform> _transformRotation;
    Ref<Transform> _transformScale;
};

}  // namespace hayloft

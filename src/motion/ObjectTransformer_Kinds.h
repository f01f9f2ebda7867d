#pragma once

#include <vector>

#include "motion/ObjectTransformer_Main.h"

namespace hayloft {

class SpriteRenderer;

// Keeps snapshots of a position.
class ObjectTransformer_Position : public ObjectTransformer_Main {
public:
    void Save(std::string_view key, bool allowResave) override;
    void Load(std::string_view key, bool isLocal) override;

protected:
    void Init_Virtual() override { _type = TRANSFORMER_TYPE::position; }
};

// Keeps snapshots of an angle.
class ObjectTransformer_Rotation : public ObjectTransformer_Main {
public:
    void Save(std::string_view key, bool allowResave) override;
    void Load(std::string_view key, bool isLocal) override;

protected:
    void Init_Virtual() override { _type = TRANSFORMER_TYPE::rotation; }
};

// Keeps snapshots of a scale.
class ObjectTransformer_Scale : public ObjectTransformer_Main {
public:
    void Save(std::string_view key, bool allowResave) override;
    void Load(std::string_view key, bool isLocal) override;

protected:
    void Init_Virtual() override { _type = TRANSFORMER_TYPE::scale; }
};

// Names an object's pictures, and saves nothing.
class ObjectTransformer_Sprite : public ObjectTransformer_Main {
public:
    static void Describe(hayloft::Type<ObjectTransformer_Sprite>& type);

protected:
    void Init_Virtual() override { _type = TRANSFORMER_TYPE::sprite; }

private:
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
};

}  // namespace hayloft

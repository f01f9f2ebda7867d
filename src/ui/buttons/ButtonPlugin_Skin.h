#pragma once

#include "platform/render/SpriteRenderer.h"
#include "ui/buttons/ButtonPlugin.h"

namespace hayloft {

// Switches a button between looks: the sprites of one renderer, or else objects of which one is active.
class ButtonPlugin_Skin : public ButtonPlugin {
public:
    static void Describe(Type<ButtonPlugin_Skin>& type);

    int SkinId() const { return _skinId; }
    // The number of skins.
    int GetMax() const;
    // Before the first skin comes the last, and after the last the first.
    void Set(int skinId);
    void Next() { Set(_skinId + 1); }
    void Prev() { Set(_skinId - 1); }
    void SetUpdate();

private:
    bool UsesSprites() const { return _skinSR && !_skinsSprites.empty(); }

    Ref<SpriteRenderer> _skinSR;
    std::vector<Ref<SceneObject>> _skinsGO;
    std::vector<Asset<Sprite>> _skinsSprites;
    int _skinId = 0;
};

}  // namespace hayloft

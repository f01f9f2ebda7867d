#pragma once

#include "platform/render/SpriteRenderer.h"
#include "puzzle/eating/Puzzle_EatingPiece_Plugin.h"

namespace hayloft {

// An amount shown as a row of sprites, from whole to eaten up, one further for each bite.
class Puzzle_EatingPiece_PluginSprites : public Puzzle_EatingPiece_Plugin {
public:
    static void Describe(Type<Puzzle_EatingPiece_PluginSprites>& type);
    void Check(ContentCheck& check) const override;

    void SetDecrease() override;
    void ReInit() override;
    void SpriteUpdate() { _spriteRenderer->SetSprite(_sprites[_curBite]); }

private:
    void init() override { ReInit(); }

    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<Asset<Sprite>> _sprites;
    int _curBite = 0;
};

}  // namespace hayloft

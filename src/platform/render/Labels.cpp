/*
 * Gathers labels through a frame and lays them out afresh on drawing; the Input phase empties the
 * store.
 */
#include "platform/render/Labels.h"

#include "platform/render/TextLayout.h"
#include "platform/scene/World.h"
#include "platform/system/Screen.h"

namespace hayloft {

void Labels::Show(Label label) {
    World::Get<Labels>()._shown.push_back(std::move(label));
}

void Labels::Draw(DrawList& list) const {
    for (const Label& label : _shown) {
        const TextStyle style{static_cast<float>(label.fontSize), Vec2(0), TextAlign::left, TextVerticalAlign::top};
        // Turns y up: on a screen 1080 high, an area at y 20 starts at 1060.
        const Vec2 corner(label.area.x, static_cast<float>(Screen::Height()) - label.area.y);
        TextLayout(label.text, style).Draw(list, {.origin = corner}, label.color);
    }
}

void Labels::Step(FramePhase phase) {
    if (phase == FramePhase::Input) _shown.clear();
}

}  // namespace hayloft

#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Service.h"

namespace hayloft {

class DrawList;

// Text that lies over everything for one frame, without an object.
class Labels : public Service {
public:
    struct Label {
        // In pixels from the screen's top-left corner, y down. The text starts at its top left and may overflow it.
        Rect area;
        std::string text;
        // In pixels.
        int fontSize = 0;
        Color color;
    };

    // Call it in every frame that is to show the label.
    static void Show(Label label);

    const std::vector<Label>& Shown() const { return _shown; }
    // `list` is in screen pixels.
    void Draw(DrawList& list) const;
    void Step(FramePhase phase) override;

private:
    std::vector<Label> _shown;
};

}  // namespace hayloft

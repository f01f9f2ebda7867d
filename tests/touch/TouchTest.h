#pragma once

#include "support/StageTest.h"

namespace hayloft {

// Builds touchable squares and notes what they are told.
class TouchTest : public StageTest {
protected:
    // Half a unit wide. `settings` for its TouchObject and further `components` end with a comma.
    TouchObject& Square(const std::string& name, Vec3 place, std::string_view settings = "",
                        std::string_view components = "", std::string_view children = "") {
        SceneObject& object = Build(fmt::format(
            R"({{"children": {{{}}}, "components": {{{} "BoxCollider2D": {{"size": [0.5, 0.5]}},
                "TouchObject": {{{} "_touchRegType": "collider2D"}}}}}})",
            children, components, settings));
        object.SetName(name);
        object.GetTransform().SetPosition(place);
        TouchObject& square = *object.GetComponent<TouchObject>();
        Listen(square, square.OnTouchObject_TouchDown, "down");
        Listen(square, square.OnTouchObject_TouchUp, "up");
        Listen(square, square.OnTouchObject_TouchUpOutside, "outside");
        Listen(square, square.OnTouchObject_TouchUpUniversal, "end");
        square.SetTouchable(true);
        return square;
    }

    static Vec3 PlaceOf(const Component& component) { return component.GetTransform().Position(); }

    // What was told since the last call, with the fingers: "A.down12 A.up1 A.end1".
    std::string Heard() { return std::exchange(_heard, {}); }
    std::string HeardInNextFrame() {
        Frames();
        return Heard();
    }
    void Note(const std::string& word) { _heard += (_heard.empty() ? "" : " ") + word; }

    static constexpr const char* kDraggable = R"("_isCanMove": true,)";

private:
    void Listen(TouchObject& square, TouchObject::actionTouchObject& event, const std::string& what) {
        event.Add(&square, [this, what](TouchObject* object, const Touches& touches) {
            std::string word = object->Object().Name() + "." + what;
            for (const Touch& touch : touches) word += std::to_string(touch.fingerId);
            Note(word);
        });
    }

    std::string _heard;
};

}  // namespace hayloft

#pragma once

#include "puzzle/Puzzle_Object.h"
#include "scenes/sheep/ISheep_Scissors.h"

namespace hayloft {

class Sheep_ScissorsAnim;

// They snip by themselves at whoever is under their tip, and go back to their place when let go.
class Sheep_Scissors : public Puzzle_Object, public ITouchObject_Update {
public:
    static void Describe(Type<Sheep_Scissors>& type);

    void OnTouch_DownMove_Update(TouchObject* touchObject, const Touches& touches) override;

protected:
    void init() override;
    void onTouch_Down(const Touches& touches) override;
    void onTouch_UpUniversal(const Touches& touches) override;

private:
    void OnScissorsAnim_Update();

    Ref<Transform> _scissorsPoint;
    Ref<Sheep_ScissorsAnim> _anim;
    std::vector<std::string> _objectsTag;
    // The last one under the tip. It gets the snip even if the tip has left it by the time that the blades close.
    Ref<ISheep_Scissors> _scissorsObject;
};

}  // namespace hayloft

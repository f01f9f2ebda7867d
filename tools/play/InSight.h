#pragma once

#include "play/Player.h"

namespace hayloft {

// A thing that a child should see whole and does not, at its worst moment.
struct SightBreach {
    std::string path;
    Rect bounds;
    // How far its bounds reach out of the view, and how far under the panel at its shown place; 0 where they do not.
    float outOfView = 0;
    float underPanel = 0;
};

// Every placed piece, and every prop that a play needs, must stay whole in the view and clear of the panel while the
// panel is shown. A prop that a play needs is any object of the puzzle that stands from the start, save the scenery:
// the sky's sun and the trees and bushes that only rustle. What a pool lends out comes and goes with the play, and is
// left out, as is a thing while none of its pictures is drawn, and one that its own class takes out of sight. One
// that its class walks over a stretch wider than the panel leaves free need only stay in the view.
//
// Places the pieces of the scene on show one by one and looks at every frame, from the first placement until a few
// seconds after the last, so that what walks is seen all along its way. Gives the worst moment of each thing.
std::vector<SightBreach> WatchSight(Player& player);

// "Cow/Body: [0.7, -0.2] to [1.3, 0.4], 0.12 out of the view, 0.6 under the panel"
std::string Describe(const SightBreach& breach);

}  // namespace hayloft

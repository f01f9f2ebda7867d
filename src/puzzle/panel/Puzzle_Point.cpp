/*
 * Passes pick-up, release and arrival on to a target's plugins, until the first Collect closes it
 * for good.
 */
#include "puzzle/panel/Puzzle_Point.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void Puzzle_Point::Describe(Type<Puzzle_Point>& type) {
    type.Field("_transform", &Puzzle_Point::_transform).OrOwn().Required();
    type.Field("_objectContainer", &Puzzle_Point::_objectContainer).OrOwn().Required();
    type.Field("_plugins", &Puzzle_Point::_plugins);
}

void Puzzle_Point::Init() {
    if (std::exchange(_isInit, true)) return;
    // Looked up first, so that GetObjectSize already answers while the plugins initialise.
    _pluginSize = GetPlugin<Puzzle_PointPlugin_Size>();
    for (Puzzle_PointPlugin* plugin : _plugins) plugin->Init(this);
}

void Puzzle_Point::Show() {
    if (_isCollect) return;
    for (Puzzle_PointPlugin* plugin : _plugins) plugin->Show();
}

void Puzzle_Point::Hide() {
    // A Hide after Collect would replace the fade that is timed to the piece's arrival.
    if (_isCollect) return;
    for (Puzzle_PointPlugin* plugin : _plugins) plugin->Hide();
}

void Puzzle_Point::Collect(float time) {
    if (std::exchange(_isCollect, true)) return;
    for (Puzzle_PointPlugin* plugin : _plugins) plugin->Collect(time);
}

}  // namespace hayloft

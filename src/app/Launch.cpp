/*
 * Turns a screen's name into two paths: "start" gives start.zip in the resources folder, and
 * start/start inside it.
 */
#include "app/Launch.h"

#include "platform/content/Resources.h"
#include "platform/content/Template.h"

namespace hayloft {

SceneObject* LoadScreenTemplate(const std::string& screen) {
    const auto bundle = Resources::OpenBundle("file://" + (Resources::Folder() / (screen + ".zip")).string());
    return bundle ? Template::Load(*bundle, screen + "/" + screen) : nullptr;
}

}  // namespace hayloft

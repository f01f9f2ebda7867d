#include "platform/render/Texture.h"

#include <utility>

#include "platform/render/Graphics.h"
#include "platform/scene/World.h"

namespace hayloft {

Texture::Texture(Source source) : _source(std::move(source)) {
    if (Graphics* graphics = World::Find<Graphics>()) HandleOn(*graphics);
}

Texture::~Texture() {
    if (_graphics) _graphics->Release(_handle);
}

unsigned Texture::HandleOn(Graphics& graphics) const {
    if (_source) {
        Pixels pixels({1, 1});
        Guarded([&] { pixels = std::exchange(_source, nullptr)(); });
        _handle = graphics.Upload(std::move(pixels));
        _graphics = &graphics;
    }
    return _handle;
}

}  // namespace hayloft

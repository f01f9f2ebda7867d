/*
 * Uploads a picture once, at construction if the world has a graphics device and otherwise on the
 * first call of HandleOn.
 */
#include "platform/render/Texture.h"

#include <utility>

#include "platform/render/Graphics.h"
#include "platform/scene/World.h"

namespace hayloft {

Texture::Texture(IntVec2 size, PixelBands bands) : _size(size), _bands(std::move(bands)) {
    if (Graphics* graphics = World::Find<Graphics>()) HandleOn(*graphics);
}

Texture::~Texture() {
    if (_graphics) _graphics->Release(_handle);
}

unsigned Texture::HandleOn(Graphics& graphics) const {
    if (_bands) {
        // Emptying _bands marks the upload as done; later calls return the stored handle.
        _handle = graphics.Upload(_size, std::exchange(_bands, nullptr));
        _graphics = &graphics;
    }
    return _handle;
}

}  // namespace hayloft

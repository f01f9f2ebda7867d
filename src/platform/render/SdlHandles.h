#pragma once

#include <SDL.h>

#include <memory>

namespace hayloft {

// Owns something that a C library made, and gives it back through `Free`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

}  // namespace hayloft

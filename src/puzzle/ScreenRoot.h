#pragma once

namespace hayloft {

class Transform;

// Frees a thing from whatever carries it. It stays where it is, and is still destroyed with the screen.
void MoveUnderScreenRoot(Transform& thing);

}  // namespace hayloft

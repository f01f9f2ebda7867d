#pragma once

namespace hayloft {

// Hands the memory that the program has freed back to the system. A screen's objects leave holes all through the heap
// and the drawing threads' arenas, which the allocator would otherwise keep for good; the next screen's pictures then
// come on top of them. It takes a few milliseconds, so it is for behind a loading screen.
void ReturnFreedMemory();

}  // namespace hayloft

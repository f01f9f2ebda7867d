// Places a library's thread-local block 16 bytes into a page, where the leak checker once misread its bounds, and
// ends, so that the checker looks through it.
#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Freed blocks go back to the allocator at once, so that the library's block takes one that was freed for it.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
}

namespace {

// As large as the library's thread-local memory, so that both come from one size of block.
constexpr std::size_t kBlock = 2 * sizeof(void*);
constexpr std::uintptr_t kPage = 4096;

bool IsAtTheSpot(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block) % kPage == 16;
}

}  // namespace

int main(int argc, char** argv) {
    void* library = argc == 2 ? dlopen(argv[1], RTLD_NOW) : nullptr;
    const auto libraryBlock = library ? reinterpret_cast<void* (*)()>(dlsym(library, "Block")) : nullptr;
    if (!libraryBlock) {
        std::fprintf(stderr, "usage: leak-checker-probe LIBRARY, a library that has Block\n");
        return 2;
    }
    static std::array<void*, 20000> blocks;
    for (void*& block : blocks) block = std::malloc(kBlock);
    for (void*& block : blocks) {
        if (IsAtTheSpot(block)) {
            std::free(block);
            block = nullptr;
        }
    }
    const void* own = libraryBlock();
    for (void* block : blocks) std::free(block);
    if (!IsAtTheSpot(own)) {
        std::fprintf(stderr, "the library's block is at %p, not 16 bytes into a page\n", own);
        return 2;
    }
    return 0;
}

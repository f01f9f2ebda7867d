// A library with thread-local memory of its own, which the C library takes from the heap for each thread that uses it.

namespace {
thread_local void* block[2];
}

// This thread's block of the library.
extern "C" void* Block() {
    return block;
}

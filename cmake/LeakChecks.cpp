// Linked only with the address sanitizer, so that the leak checker reports our leaks and not the system's.

// The graphics driver keeps some memory for good, in its own static variables. Were it unloaded, that would look
// leaked; left loaded it is clean, and needs no suppression that could hide a leak of ours.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

// D-Bus loses one block when SDL looks for the desktop's message bus. The game itself never calls it. SDL's driver for
// a sound server loses blocks of the server's client library when a stream of its dies under it (the server's output
// gone, or the server stopped) and when it closes a device; the game's own questions to the server lose none, as the
// tests that ask it again and again without SDL show.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libpulse.so\n";
}

// The checker keeps a record of each library's thread-local block, and guesses its bounds from the 16 bytes before it
// whenever it starts 16 bytes into a page, as an old C library laid such blocks out. The sanitizer's allocator puts
// its own header there, so the guess gives a bound near zero, and the checker's tracer crashes reading it at exit.
// Without the record the blocks are still looked through: each is a heap block that its thread's table points to.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

// Linked only with the address sanitizer, so that the leak checker reports our leaks and not the system's.

// The graphics driver keeps some memory for good, in its own static variables. Were it unloaded, that would look
// leaked; left loaded it is clean, and needs no suppression that could hide a leak of ours.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

// D-Bus loses one block when SDL looks for the desktop's message bus. The game itself never calls it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

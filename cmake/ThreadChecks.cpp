// Linked only with the thread sanitizer, so that it reports the races of our code and not those that it imagines
// inside the sound library.

// The sound library is not built with the sanitizer, which sees only the library's calls into the C library. The
// atomics with which the library's threads hand data to each other are hidden from it, so their copies look like races
// (its event thread against the closing of a device, for one). This ignores the memory that those calls touch, and so
// would also miss our code writing a buffer while the library copies it. A `race:` suppression of the library would
// hide more: every report in which it appears anywhere, even a race between two accesses of our code on a thread that
// the library started.
// The sound server's client library is the same: its threads hand each other packets through a ring in shared memory.
// So is SDL, whose sound starting afresh frees the list of devices that its thread for the server's news filled, with
// no lock of its own that the sanitizer can see. The game's own code, the output's callback among it, is still seen.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libopenal.so\ncalled_from_lib:libpulse.so\ncalled_from_lib:libpulsecommon\n"
           "called_from_lib:libSDL2-2.0.so\n";
}

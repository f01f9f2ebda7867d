// Linked only with the thread sanitizer, so that it reports the races of our code and not those that it imagines
// inside the sound library.

// The sound library is not built with the sanitizer, which sees only the library's calls into the C library. The
// atomics with which the library's threads hand data to each other are hidden from it, so their copies look like races
// (its event thread against the closing of a device, for one). This ignores the memory that those calls touch, and so
// would also miss our code writing a buffer while the library copies it. A `race:` suppression of the library would
// hide more: every report in which it appears anywhere, even a race between two accesses of our code on a thread that
// the library started.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libopenal.so\n";
}

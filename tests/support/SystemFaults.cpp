/*
 * Takes the place of four C library calls by defining functions of the same names, which the
 * program's own calls reach first. The constructor sets the faults of its thread and the
 * destructor clears them. Each function looks at them, then either fails with an errno or hands
 * the call to the real one, which RTLD_NEXT finds.
 */
#include "support/SystemFaults.h"

#include <dirent.h>
#include <dlfcn.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <string_view>

namespace hayloft {
namespace {

thread_local SystemFaults::Faults faults;

template <class Call>
Call* Real(const char* name) {
    return reinterpret_cast<Call*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

SystemFaults::SystemFaults(Faults asked) {
    // A thread has one set, so a second object replaces the faults of the first, and the end of
    // either clears them.
    faults = asked;
}

SystemFaults::~SystemFaults() {
    faults = {};
}

}  // namespace hayloft

extern "C" dirent* readdir(DIR* folder) {
    static auto* const real = hayloft::Real<dirent*(DIR*)>("readdir");
    std::optional<int>& left = hayloft::faults.listedEntries;
    // An unset count does not equal 0, so listing goes on as usual. With 2, two named entries
    // pass, the next call fails, and the reset lets later listings through.
    if (left == 0) {
        left.reset();
        errno = EIO;
        return nullptr;
    }
    dirent* entry = real(folder);
    // The end of a listing is treated as ".", which leaves the count alone.
    const std::string_view name = entry ? entry->d_name : ".";
    if (left && name != "." && name != "..") --*left;
    return entry;
}

extern "C" int fsync(int descriptor) {
    static auto* const real = hayloft::Real<int(int)>("fsync");
    struct stat status {};
    if (hayloft::faults.isFolderSyncFailing && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    return real(descriptor);
}

extern "C" int syncfs(int descriptor) noexcept {
    static auto* const real = hayloft::Real<int(int)>("syncfs");
    if (hayloft::faults.isFolderSyncFailing) {
        errno = EIO;
        return -1;
    }
    return real(descriptor);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    static auto* const real = hayloft::Real<int(int, const char*, int, const char*, unsigned)>("renameat2");
    if (hayloft::faults.isRenameWithoutReplaceRefused && (flags & RENAME_NOREPLACE) != 0) {
        errno = EINVAL;
        return -1;
    }
    return real(fromFolder, from, toFolder, to, flags);
}

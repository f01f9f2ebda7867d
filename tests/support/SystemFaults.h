#pragma once

#include <optional>

namespace hayloft {

// Faults of the C library's own calls, which no file can be made to give, for the thread that sets them up while it
// exists. The test program takes the place of those calls, and passes every call on to them but the faults.
class SystemFaults {
public:
    struct Faults {
        // Listing a folder fails with EIO once it has given that many of its entries, beside "." and "..".
        std::optional<int> listedEntries;
        // Syncing a folder to the disk fails with EIO, and so does syncing a whole file system.
        bool isFolderSyncFailing = false;
        // A rename that must not replace fails with EINVAL, as on a file system that cannot make one.
        bool isRenameWithoutReplaceRefused = false;
    };

    explicit SystemFaults(Faults faults);
    SystemFaults(const SystemFaults&) = delete;
    SystemFaults& operator=(const SystemFaults&) = delete;
    ~SystemFaults();
};

}  // namespace hayloft

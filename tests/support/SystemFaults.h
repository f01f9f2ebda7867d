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
        // Syncing a folder to the disk fails with EIO.
        bool isFolderSyncFailing = false;
    };

    explicit SystemFaults(Faults faults);
    SystemFaults(const SystemFaults&) = delete;
    SystemFaults& operator=(const SystemFaults&) = delete;
    ~SystemFaults();
};

}  // namespace hayloft

/*
 * Keeps results on disk under a hash of their inputs and the cache's version, so that changed
 * inputs or a new version simply lead to another name or fingerprint. `Get` stores the result
 * itself under that name, while `Update` leaves the result where the caller wants it and stores
 * just a stamp with the fingerprint. Both renew the time of what they find, and `Prune` goes by
 * that time.
 */
#include "bake/util/Cache.h"

#include <chrono>

#include "bake/util/Files.h"

namespace hayloft {

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kFnvPrime = 0x100000001B3;
constexpr std::chrono::weeks kShelfLife{1};

// Whether the cache has the file, which then counts as used now.
bool Touch(const fs::path& file) {
    std::error_code missing;
    fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
    return !missing;
}

}  // namespace

Hash& Hash::Add(std::string_view bytes) {
    for (const unsigned char byte : bytes) _value = (_value ^ byte) * kFnvPrime;
    // The length keeps "ab", "c" apart from "a", "bc".
    _value = (_value ^ bytes.size()) * kFnvPrime;
    return *this;
}

std::string Hash::Hex() const {
    std::string text;
    // Takes four bits at a time from the top and keeps leading zeros, so every name has 16 digits.
    for (int shift = 60; shift >= 0; shift -= 4) text += "0123456789abcdef"[(_value >> shift) & 15];
    return text;
}

Cache::Cache(fs::path folder, std::string version) : _folder(std::move(folder)), _version(std::move(version)) {}

std::mutex& Cache::LockOf(const fs::path& result) const {
    // Guards the lookup alone. A map never moves its elements, so the reference holds while other
    // threads add locks.
    const std::lock_guard guard(_locksLock);
    return _locks[result];
}

std::string Cache::Get(Hash inputs, const std::function<std::string()>& make) const {
    const fs::path file = _folder / inputs.Add(_version).Hex();
    const std::lock_guard guard(LockOf(file));
    if (Touch(file)) return ReadFile(file);
    std::string result = make();
    WriteFile(file, result);
    return result;
}

bool Cache::Update(const fs::path& file, Hash inputs, const std::function<std::string()>& make) const {
    const fs::path stamp = _folder / (Hash().Add(fs::absolute(file).string()).Hex() + ".stamp");
    const std::string fingerprint = inputs.Add(_version).Hex();
    if (fs::exists(file) && Touch(stamp) && ReadFile(stamp) == fingerprint) return false;
    // The old stamp goes first: if `make` or the write then fails, nothing vouches for the file
    // and the next run makes it again.
    fs::remove(stamp);
    WriteFile(file, make());
    WriteFile(stamp, fingerprint);
    return true;
}

void Cache::Prune() const {
    const auto oldest = fs::file_time_type::clock::now() - kShelfLife;
    for (const fs::path& file : FilesUnder(_folder)) {
        std::error_code gone;  // Another baker may be at work in the same folder.
        // A failed look gives the earliest time there is, which would pass for old, hence the
        // check of `gone` after it.
        if (fs::last_write_time(file, gone) < oldest && !gone) fs::remove(file, gone);
    }
}

}  // namespace hayloft

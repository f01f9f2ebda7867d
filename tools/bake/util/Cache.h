#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace hayloft {

// A fingerprint of everything that a result is made from.
class Hash {
public:
    Hash& Add(std::string_view bytes);
    std::string Hex() const;

private:
    uint64_t _value = 0xCBF29CE484222325;
};

// Results of earlier runs, kept in a folder under the fingerprints of their inputs. Threads may share one.
class Cache {
public:
    // `version` stands for the code that makes the results: those of another version are not used.
    Cache(std::filesystem::path folder, std::string version);

    // The stored result, or else what `make` returns, which is then stored.
    std::string Get(Hash inputs, const std::function<std::string()>& make) const;

    // Writes what `make` returns to `file`, unless the file is already there and came from the same inputs.
    // Returns whether it wrote.
    bool Update(const std::filesystem::path& file, Hash inputs, const std::function<std::string()>& make) const;

    // Removes the results that no run has asked for in a week.
    void Prune() const;

private:
    std::mutex& LockOf(const std::filesystem::path& result) const;

    std::filesystem::path _folder;
    std::string _version;
    // One lock a result, so that a thread waits for what another is making instead of making it too.
    mutable std::map<std::filesystem::path, std::mutex> _locks;
    mutable std::mutex _locksLock;
};

}  // namespace hayloft

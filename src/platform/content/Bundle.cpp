/*
 * Looks files up through a list of archives, newest first, and takes in the assets that a worker
 * has made. The worker's future is emptied by TakeMade, which Load and KeepWhenMade call while it
 * is still valid.
 */
#include "platform/content/Bundle.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "platform/content/Archive.h"
#include "platform/reflect/DataNode.h"

namespace hayloft {

void Bundle::Add(std::shared_ptr<Archive> archive) {
    _archives.insert(_archives.begin(), std::move(archive));
}

void Bundle::KeepWhenMade(std::type_index type, std::future<std::vector<Made>> making) {
    // There is room for one future, so an earlier one is waited for and taken in first.
    if (_making.valid()) TakeMade(_madeType);
    _madeType = type;
    _making = std::move(making);
}

void Bundle::TakeMade(std::type_index asked) {
    // Another type does not wait: it takes the results if they are ready and otherwise leaves them
    // for a later call.
    if (asked != _madeType && _making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Leaves _making invalid, so this happens once, and throws here whatever the worker threw.
    for (Made& made : _making.get()) {
        _assets[{made.type, made.name}] = made.asset;
        // _assets holds weak pointers, so without this the asset would be gone at the end of the
        // loop.
        _kept[made.asset.get()] = std::move(made.asset);
    }
}

bool Bundle::Has(std::string_view path) const {
    return std::ranges::any_of(_archives, [&](const auto& archive) { return archive->Has(path); });
}

std::optional<std::string> Bundle::Read(std::string_view path) const {
    for (const auto& archive : _archives) {
        // An error from the archive that has the file goes to the caller; older archives are not
        // tried in its place.
        if (std::optional<std::string> bytes = archive->Read(path)) return bytes;
    }
    return std::nullopt;
}

std::string Bundle::Require(std::string_view path) const {
    std::optional<std::string> bytes = Read(path);
    if (!bytes) throw DataError(fmt::format("cannot read \"{}\"", path));
    return std::move(*bytes);
}

std::string Bundle::SourceOf(std::string_view path) const {
    const auto archive = std::ranges::find_if(_archives, [&](const auto& one) { return one->Has(path); });
    return archive == _archives.end() ? "" : (*archive)->Source();
}

std::vector<std::string> Bundle::List(std::string_view folder) const {
    std::set<std::string> names;
    for (const auto& archive : _archives) {
        for (std::string& name : archive->List(folder)) names.insert(std::move(name));
    }
    return {names.begin(), names.end()};
}

}  // namespace hayloft

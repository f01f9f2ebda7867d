/*
 * Reads and writes whole files and lists folders, with a BakeError that names the file when its
 * stream fails.
 */
#include "bake/util/Files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "bake/util/BakeError.h"

namespace hayloft {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On Linux a folder can be opened as a stream too, so opening alone does not prove that there
    // is a file.
    if (!stream || !fs::is_regular_file(file)) throw BakeError("cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    if (!stream) throw BakeError("cannot read " + file.string());
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The thread's id keeps two writers of one file apart, and the same folder lets the rename
    // replace the target in one step.
    const fs::path unfinished = file.string() + ".part" + std::to_string(gettid());
    std::ofstream stream(unfinished, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so a full disk shows up in the check below.
    stream.close();
    if (!stream) {
        fs::remove(unfinished);
        throw BakeError("cannot write " + file.string());
    }
    fs::rename(unfinished, file);
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace hayloft

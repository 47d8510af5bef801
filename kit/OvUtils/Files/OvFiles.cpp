/*
 * Walks, creates and deletes directory trees, and strips file extensions by text alone. Deletion
 * reuses the walk to remove files first and then clears what remains. Failures to list, create or
 * finally delete a directory are logged as warnings rather than returned, so callers get no result
 * to test.
 */
#include "kit/OvUtils/Files/OvFiles.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

namespace OvKit {
namespace fs = std::filesystem;

void OvFiles::HandleRecursively(const std::string& directory, const Handler& fileHandler, const Handler& directoryHandler) {
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) return;
    // Entries are collected before any handler runs, so a handler can delete files without
    // disturbing the open iteration.
    std::vector<fs::path> files;
    std::vector<fs::path> directories;
    for (const auto& entry : fs::directory_iterator(directory, ec)) {
        if (entry.is_directory(ec)) directories.push_back(entry.path());
        else files.push_back(entry.path());
    }
    if (ec) Engine::Log::Warning("OvFiles: a directory could not be listed: {}", ec.message());
    for (const auto& file : files)
        if (fileHandler) fileHandler(file.string());
    for (const auto& sub : directories) {
        // Contents come before their directory, so directoryHandler sees each subdirectory after
        // everything in it has been handled. The starting directory itself is not reported.
        HandleRecursively(sub.string(), fileHandler, directoryHandler);
        if (directoryHandler) directoryHandler(sub.string());
    }
}

void OvFiles::PrepareDirectories(const std::string& path, bool isFile) {
    const fs::path directory = isFile ? fs::path(path).parent_path() : fs::path(path);
    // A bare file name has no parent, so there is nothing to create.
    if (directory.empty()) return;
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) Engine::Log::Warning("OvFiles: a directory could not be made: {}", ec.message());
}

void OvFiles::DeleteDirectoryRecursively(const std::string& path) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return;
    HandleRecursively(path, [](const std::string& file) {
        std::error_code fileError;
        fs::remove(file, fileError);
    }, {});
    // Blocks the calling thread for 10 ms between deleting the files and removing the tree.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    fs::remove_all(path, ec);
    if (ec) Engine::Log::Warning("OvFiles: a directory could not be deleted: {}", ec.message());
    const std::string meta = path + ".meta";
    if (fs::is_regular_file(meta, ec)) fs::remove(meta, ec);
}

std::string OvFiles::GetWithoutExtension(const std::string& path) {
    const std::size_t nameStart = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    // The dot must follow the last separator of either kind: "a/b.txt" becomes "a/b", but
    // "a.b/file" stays whole.
    const bool inName = dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart);
    // A file name ending in "." has no extension.
    if (!inName || dot + 1 == path.size()) return path;
    return path.substr(0, dot);
}

}  // namespace OvKit

/*
 * Checks path trimming and the walking and deleting of directory trees. The tree test works on
 * real files in a temporary directory and records the callbacks in one list, so the order of files
 * and directories can be compared.
 */
#include "kit/OvUtils/Files/OvFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/EngineHarness.h"

namespace {

using OvKit::OvFiles;
namespace fs = std::filesystem;

// Only the last extension goes, so a/b.tar.gz becomes a/b.tar. A dot before the last separator,
// slash or backslash, belongs to a directory and stays, and so does a dot that ends the path.
TEST(OvFiles, WithoutExtensionTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"dir.v2/file", "dir.v2/file"}, {"dir/file.txt", "dir/file"}, {"a/b.tar.gz", "a/b.tar"},
        {"file.", "file."},             {"plain", "plain"},           {"c:\\x.y\\z", "c:\\x.y\\z"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(OvFiles::GetWithoutExtension(path), expected) << path;
}

TEST(OvFiles, HandlesChildrenBeforeTheirDirectoryAndDeletesWithMeta) {
    Testing::TempDir temp;
    const fs::path root = temp.Path() / "root";
    // Given a file path, it has to make both a and b: the streams opened next create files but no
    // directories.
    OvFiles::PrepareDirectories((root / "a" / "b" / "f.txt").string(), true);
    std::ofstream(root / "a" / "b" / "f.txt") << "x";
    std::ofstream(root / "top.txt") << "y";
    std::ofstream(temp.Path() / "root.meta") << "meta";

    std::vector<std::string> order;
    OvFiles::HandleRecursively(root.string(), [&](const std::string& f) { order.push_back("file " + fs::path(f).filename().string()); },
                               [&](const std::string& d) { order.push_back("dir " + fs::path(d).filename().string()); });
    // A directory's own files come first, then its subdirectories, each reported after its
    // content. That order lets a callback delete a directory that is already empty. The root
    // itself is not reported.
    EXPECT_EQ(order, (std::vector<std::string>{"file top.txt", "file f.txt", "dir b", "dir a"}));

    // A missing directory is skipped quietly, and with nothing to report the null callbacks are
    // not called.
    OvFiles::HandleRecursively((temp.Path() / "missing").string(), nullptr, nullptr);
    OvFiles::DeleteDirectoryRecursively(root.string());
    EXPECT_FALSE(fs::exists(root));
    // The .meta file lies beside the directory, not in it, so removing the tree alone would leave
    // it behind.
    EXPECT_FALSE(fs::exists(temp.Path() / "root.meta"));
}

}  // namespace

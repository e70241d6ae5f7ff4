/*
 * Creates and removes a test's scratch folder and offers small helpers for whole files. The path
 * is kept with forward slashes and a final "/", so that file() only has to append a name.
 */
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

// A folder of a name nobody uses yet, private to the user (as mkdtemp makes it), on every system.
TempDir::TempDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto folder = base / ("tervalo-test-" + std::to_string(random()));
        std::error_code error;
        // For a folder that already exists this returns false, and the loop tries another random
        // number; after 100 failures the constructor throws.
        if (std::filesystem::create_directory(folder, error)) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
            m_path = folder.generic_string() + "/";
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have taken away the folder's permissions, and without them its entries could not
    // be listed or removed. Errors go into the code, since a destructor must not throw.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string readWholeFile(const std::string& path) {
    // Binary mode keeps line ends as they are on every system. A file that cannot be opened reads
    // as empty text, so use fileExists() to tell the two apart.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeWholeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

bool fileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives entries in no fixed order; sorting lets tests compare whole
    // lists.
    std::sort(names.begin(), names.end());
    return names;
}

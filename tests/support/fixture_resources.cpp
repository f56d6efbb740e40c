/*
 * Builds a resource tree in a scratch directory out of links to the shipped files, then changes
 * single entries of one folder, so the shipped files stay as they are.
 */
#include "tests/support/fixture_resources.h"

#include <fstream>

namespace testing_support {

namespace fs = std::filesystem;

FixtureResources::FixtureResources(const fs::path& folder, const NumberedFiles& files,
                                   const std::map<int, std::string>& replaced, const std::set<int>& removed) {
    // Down to `folder`, a real directory at each step and links beside it.
    fs::path shipped = PUZZLES_RESOURCE_DIR;
    fs::path made = dir_.path();
    // For "SZLX/Stage", the root links everything but SZLX, and the new SZLX everything but Stage;
    // Stage's own entries are linked after the loop.
    for (const fs::path& step : folder) {
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != step) fs::create_symlink(entry.path(), made / entry.path().filename());
        shipped /= step;
        made /= step;
        fs::create_directory(made);
    }
    for (const auto& entry : fs::directory_iterator(shipped))
        fs::create_symlink(entry.path(), made / entry.path().filename());
    for (int n : removed) fs::remove(made / files.nameOf(n));
    for (const auto& [n, text] : replaced) {
        const fs::path file = made / files.nameOf(n);
        // The link must go first: opening it for writing would follow it and overwrite the shipped
        // file.
        fs::remove(file);
        std::ofstream(file) << text;
    }
}

}  // namespace testing_support

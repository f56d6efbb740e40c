#pragma once
// A resource root that is the shipped one with some files of one folder
// replaced or removed: everything else is a link into the shipped root.
#include "tests/support/scratch_dir.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace testing_support {

// The files of a folder named by number: prefix, n, suffix ("Map", n, ".json").
struct NumberedFiles {
    std::string prefix, suffix;
    std::string nameOf(int n) const { return prefix + std::to_string(n) + suffix; }
};

class FixtureResources {
public:
    // `folder` is relative to the resource root ("Gamehbdd", "SZLX/Stage");
    // `replaced` maps a file's number to the text it holds instead.
    FixtureResources(const std::filesystem::path& folder, const NumberedFiles& files,
                     const std::map<int, std::string>& replaced, const std::set<int>& removed = {});
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    ScratchDir dir_;
};

}  // namespace testing_support

#pragma once
// A directory of its own for the running test, removed with everything in it
// afterwards. Header-only, so every test binary can use it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace testing_support {

class ScratchDir {
public:
    ScratchDir() {
        // Named after the test, for whoever looks at a left-over one; the
        // random part keeps two in one test apart.
        std::string name = "puzzles-test-" + std::to_string(::getpid());
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
            name += std::string("-") + info->test_suite_name() + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests have '/' in their names
        if (name.size() > 160) name.resize(160);             // far below the longest file name
        std::random_device rd;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto candidate = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(rd()));
            std::error_code ec;
            if (std::filesystem::create_directory(candidate, ec)) {
                path_ = candidate;
                return;
            }
        }
        throw std::runtime_error("cannot make a directory under " + std::filesystem::temp_directory_path().string());
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support

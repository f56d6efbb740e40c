#pragma once
// Helpers for the settings store tests: a fresh folder under /tmp for each
// test, whole-file read/write, and a capture of what the engine log says.
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace engine::store_test {

struct LogLine {
    spdlog::level::level_enum level;
    std::string text;
};

class CapturingSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<LogLine> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

// Adds a capturing sink to the engine log for its lifetime.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<CapturingSink>()) { engine::log().sinks().push_back(sink_); }
    ~LogCapture() {
        auto& sinks = engine::log().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> at(spdlog::level::level_enum level) const {
        std::vector<std::string> texts;
        for (const auto& line : sink_->lines) {
            if (line.level == level) texts.push_back(line.text);
        }
        return texts;
    }
    bool anyAt(spdlog::level::level_enum level, const std::string& containing) const {
        const auto texts = at(level);
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(containing) != std::string::npos; });
    }
    void clear() { sink_->lines.clear(); }

private:
    std::shared_ptr<CapturingSink> sink_;
};

// A fresh folder for one test, removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "settings-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "settings.json";
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void writeFile(const std::filesystem::path& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // Files in the folder whose name starts with `prefix`.
    std::vector<std::filesystem::path> filesStartingWith(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
        }
        return found;
    }

    std::filesystem::path dir_;
    std::filesystem::path file_;
};

}  // namespace engine::store_test

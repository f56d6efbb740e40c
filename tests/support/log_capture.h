#pragma once
// LogCapture: records what the engine log says while it lives, for tests
// that check a message was (or was not) written. Header-only, so every test
// binary can use it.
#include "engine/core/log.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<Sink>()) { engine::log().sinks().push_back(sink_); }
    ~LogCapture() {
        auto& sinks = engine::log().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether any line, at any level, contains `text`.
    bool contains(const std::string& text) const {
        std::lock_guard lock(sink_->guard);
        return std::any_of(sink_->lines.begin(), sink_->lines.end(),
                           [&](const Line& l) { return l.text.find(text) != std::string::npos; });
    }
    // The texts logged at `level`, oldest first.
    std::vector<std::string> at(spdlog::level::level_enum level) const {
        std::lock_guard lock(sink_->guard);
        std::vector<std::string> texts;
        for (const auto& line : sink_->lines)
            if (line.level == level) texts.push_back(line.text);
        return texts;
    }
    bool anyAt(spdlog::level::level_enum level, const std::string& containing) const {
        const auto texts = at(level);
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(containing) != std::string::npos; });
    }
    void clear() {
        std::lock_guard lock(sink_->guard);
        sink_->lines.clear();
    }

private:
    struct Line {
        spdlog::level::level_enum level;
        std::string text;
    };
    struct Sink final : spdlog::sinks::base_sink<std::mutex> {
        mutable std::mutex guard;
        std::vector<Line> lines;
        void sink_it_(const spdlog::details::log_msg& msg) override {
            std::lock_guard lock(guard);
            lines.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
        }
        void flush_() override {}
    };
    std::shared_ptr<Sink> sink_;
};

}  // namespace testing_support

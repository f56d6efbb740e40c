#pragma once
// Stand-in for the outside analytics SDK: it records what the app reports,
// one JSON line a call, in analytics.jsonl of the data directory, so a person
// and a test can read it. Lines:
//   {"ts":"…","type":"start","channel":"ADR_HYKB","appkey":"5f1c…"}
//   {"ts":"…","type":"event","id":"GameScen","label":"女娲补天"}
//   {"ts":"…","type":"page_begin","page":"女娲补天"}   (and "page_end")
// The application key is an identifier, but only its first four characters
// are written.
#include "engine/core/clock.h"
#include "engine/core/world.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class AnalyticsSdk : public engine::System {
public:
    // Time stamps come from the world's clock.
    AnalyticsSdk(std::filesystem::path file, engine::World& world);

    void start(const std::string& appKey, const std::string& channel);
    bool started() const { return started_; }
    void onEvent(const std::string& id, const std::optional<std::string>& label = std::nullopt);
    void onPageStart(const std::string& page);
    void onPageEnd(const std::string& page);

    const std::filesystem::path& file() const { return file_; }

private:
    void append(const std::string& jsonLine);
    std::string timestamp() const;

    std::filesystem::path file_;
    engine::World& world_;
    bool started_ = false;
};

}  // namespace platform

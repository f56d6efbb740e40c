#pragma once
// AudioClip: a named sound. Loading reads only the file's header (its
// length), so clips load without an audio device (headless); the mixer
// decodes the sound when the clip is first played on an open device.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    // A WAV or Ogg Vorbis file; nullptr (logged) when it is not a readable sound.
    static std::shared_ptr<const AudioClip> load(const std::filesystem::path& file, std::string name);
    // A clip of a given length with no sound (placeholders, tests): it plays silently.
    static std::shared_ptr<const AudioClip> silent(std::string name, float seconds);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& name() const { return name_; }
    float seconds() const { return seconds_; }
    const std::filesystem::path& file() const { return file_; }

private:
    friend class Audio;
    AudioClip(std::string name, float seconds, std::filesystem::path file)
        : name_(std::move(name)), seconds_(seconds), file_(std::move(file)) {}

    std::string name_;
    float seconds_ = 0;
    std::filesystem::path file_;  // empty for a silent clip
    // The mixer's decoded sound (a Mix_Chunk), owned by the clip; made and
    // released by the Audio system that has the device open.
    mutable void* chunk_ = nullptr;
    mutable bool decodeFailed_ = false;  // logged once, not retried
};

}  // namespace engine

#pragma once
// Reads what the engine needs to know of a sound file without decoding it or
// opening an audio device: its length. Understands PCM (and other) WAV files
// and Ogg Vorbis files.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct SoundFileInfo {
    double seconds = 0;
    int sampleRate = 0;
    int channels = 0;
};

// The file's length and format; nullopt with `error` set when it is not a
// readable WAV or Ogg Vorbis file.
std::optional<SoundFileInfo> readSoundFileInfo(const std::filesystem::path& file, std::string& error);

}  // namespace engine

#pragma once
// The device's unique identifier: 128 random bits as 32 lower-case hex
// digits, made on first use and kept in "<data dir>/device-id" for every
// later run. The leaderboard knows the player by it.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class DeviceId {
public:
    static constexpr const char* FileName = "device-id";

    // Where the identifier is kept; the program sets it at start.
    static void SetDataDir(std::filesystem::path dir);

    // The identifier of this device. The file is read (or made) once per data
    // directory; a missing, empty or damaged file is replaced by a new
    // identifier. When it cannot be written, the new identifier serves this
    // run only (logged).
    static const std::string& Get();

    // 32 characters 0-9 / a-f.
    static bool IsWellFormed(std::string_view text);
    // A fresh random identifier.
    static std::string Make();
};

}  // namespace platform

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
    // directory. An identifier only written differently (upper case, white
    // space or line ends around it) is rewritten in its plain form and kept;
    // a damaged file is kept as "device-id.damaged-<time>" before a new
    // identifier replaces it; a missing or empty one is made anew. Each is
    // logged. When the file cannot be read, kept aside or written, the
    // identifier serves this run only (logged) and the file stays as it is.
    static const std::string& Get();

    // 32 characters 0-9 / a-f.
    static bool IsWellFormed(std::string_view text);

    // What a device-id file's text holds.
    struct Reading {
        enum class Kind {
            Plain,       // the identifier and one line end, as written here
            Normalised,  // the identifier written differently; `id` is its plain form
            Empty,       // nothing but white space
            Damaged,     // anything else
        };
        Kind kind;
        std::string id;  // for Plain and Normalised
    };
    static Reading Read(std::string_view text);
    // A fresh random identifier.
    static std::string Make();
};

}  // namespace platform

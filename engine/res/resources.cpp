/*
 * Turns relative paths into files under two roots and loads texts, pictures and sounds from them.
 * Reading by path goes through locate(), which checks the path and then searches authoring_ before
 * root_. A picture is then read whole and passed through decodeImageBytes() to decodePicture(),
 * which tests file size and header before SDL decodes anything. Writing uses the authoring root
 * alone, and prefabs live in a map of builders that touches no files.
 */
#include "engine/res/resources.h"

#include "engine/backends/image_codec.h"
#include "engine/core/log.h"
#include "engine/store/durable_file.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

bool Resources::isSafePath(const std::string& path) {
    if (path.empty()) return false;
    fs::path p(path);
    if (p.is_absolute() || p.has_root_name()) return false;
    // Whole parts are compared: "a..b/c" passes, while "a/../b" is refused even though it would
    // stay inside the root.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<fs::path> Resources::locate(const std::string& path,
                                          std::initializer_list<const char*> extensions) const {
    if (!isSafePath(path)) {
        log().error("resource path refused: \"{}\"", path);
        return std::nullopt;
    }
    // The root is the outer loop, so any match under the authoring root beats every match under
    // the resource root: an authored "info.txt" wins over "info.json" in root_.
    for (const fs::path& base : {authoring_, root_}) {
        if (base.empty()) continue;
        for (const char* ext : extensions) {
            // The extension is appended, not substituted: "Map.1" becomes "Map.1.json".
            fs::path candidate = base / (path + ext);
            // With an error code the test does not throw; a file that cannot be examined counts as
            // not found.
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    // Not logged here, so loadText() returns nothing quietly for a missing file, while loadImage()
    // and loadClip() log it themselves.
    return std::nullopt;
}

namespace {

std::optional<std::string> readFileText(const fs::path& file) {
    // Binary mode keeps the bytes unchanged, which pictures need, as they are read through here
    // too.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log().error("cannot read resource {}", file.string());
        return std::nullopt;
    }
    // An empty file gives an empty string; nullopt means it could not be opened.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<std::string> Resources::loadText(const std::string& path) const {
    auto file = locate(path);
    if (!file) return std::nullopt;
    return readFileText(*file);
}

namespace {

// Takes over the surface and frees it once the RGBA copy is made, whether or not the conversion
// worked. Null is passed on, so a failed decode needs no test before the call.
std::shared_ptr<const ImageData> fromSurface(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because SDL may pad rows: a picture 3 pixels wide has 12 bytes of pixels a
    // row, but pitch may be larger. The result is packed without padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    auto image = ImageData::make(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

// The checks run from cheapest to dearest, and each failure returns with error set and image null.
DecodedImage decodePicture(std::string_view bytes, const ImageLimits& limits) {
    DecodedImage result;
    if (bytes.size() > limits.maxFileBytes) {
        result.error = fmt::format("{} bytes, over the limit of {}", bytes.size(), limits.maxFileBytes);
        return result;
    }
    const auto header = readImageHeader(bytes);
    if (!header) {
        result.error = "not a PNG or JPEG picture with a readable size";
        return result;
    }
    // A side equal to its limit passes: with a maximum of 4096, 4096 is accepted and 4097 refused.
    if (header->width > limits.maxWidth || header->height > limits.maxHeight) {
        result.error = fmt::format("{} x {} pixels, over the limit of {} x {}", header->width, header->height,
                                   limits.maxWidth, limits.maxHeight);
        return result;
    }
    // SDL reads the bytes in place without a copy, so they must stay alive until the decode is
    // done.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Decoded as the format whose header was checked, never as another one.
    auto image = fromSurface(rw ? decodeImageSurface(rw, header->format) : nullptr);
    if (!image) {
        result.error = std::string("cannot decode: ") + SDL_GetError();
    } else if (image->width != header->width || image->height != header->height) {
        // Refused because the limits were checked against the header's size, and a picture of
        // another size would have escaped them.
        result.error = fmt::format("decoded as {} x {}, its header said {} x {}", image->width, image->height,
                                   header->width, header->height);
    } else {
        result.image = std::move(image);
    }
    return result;
}

std::shared_ptr<const ImageData> decodeImageBytes(std::string_view bytes, const ImageLimits& limits,
                                                  std::string_view what) {
    DecodedImage decoded = decodePicture(bytes, limits);
    if (!decoded.image) log().error("image {} refused: {}", what, decoded.error);
    return std::move(decoded.image);
}

std::shared_ptr<const ImageData> Resources::loadImage(const std::string& path) const {
    // The bare path comes first, so "a.png" is found as given before "a.png.png" is tried.
    auto file = locate(path, {"", ".png", ".jpg"});
    if (!file) {
        if (isSafePath(path)) log().error("image resource not found: {}", path);  // locate logged a refusal
        return nullptr;
    }
    std::error_code ec;
    const auto size = fs::file_size(*file, ec);
    // When the size cannot be read the load goes on, and decodePicture() checks the length of the
    // bytes actually read.
    if (!ec && size > imageLimits.maxFileBytes) {  // not even read
        log().error("image {} refused: {} bytes, over the limit of {}", file->string(), size, imageLimits.maxFileBytes);
        return nullptr;
    }
    auto bytes = readFileText(*file);
    if (!bytes) return nullptr;
    return decodeImageBytes(*bytes, imageLimits, file->string());
}

// Within one root ".wav" is tried before ".ogg", and the path as given comes last.
std::shared_ptr<const AudioClip> Resources::loadClip(const std::string& path) const {
    // "Sounds/bg" and "Sounds/bg.wav" are both the clip "bg".
    if (auto file = locate(path, {".wav", ".ogg", ""})) return AudioClip::load(*file, file->stem().string());
    if (isSafePath(path)) log().error("sound resource not found: {}", path);  // locate logged a refusal
    return nullptr;
}

std::vector<std::string> Resources::list(const std::string& folder) const {
    // The set sorts the names and merges duplicates: "a.json" in both roots, or "a.json" beside
    // "a.txt", gives one "a".
    std::set<std::string> names;
    // An empty folder means the roots themselves; it is tested first because isSafePath() refuses
    // an empty path.
    if (!folder.empty() && !isSafePath(folder)) return {};
    for (const fs::path& base : {authoring_, root_}) {
        if (base.empty()) continue;
        std::error_code ec;
        // A folder missing from one root sets ec and yields no entries, so the other root still
        // counts. Subfolders are neither listed nor entered.
        for (const auto& entry : fs::directory_iterator(base / folder, ec))
            if (entry.is_regular_file()) names.insert(entry.path().stem().string());
    }
    return {names.begin(), names.end()};
}

bool Resources::writeAuthored(const std::string& path, const std::string& text) const {
    if (authoring_.empty()) {
        log().error("no authoring root is set; \"{}\" was not written", path);
        return false;
    }
    if (!isSafePath(path)) {
        log().error("authoring path refused: \"{}\"", path);
        return false;
    }
    const fs::path file = authoring_ / path;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Durable as well as atomic: an editor's work survives a crash just after
    // its save, and a failed write leaves no temporary file behind.
    if (auto error = durable_file::replace(file, durable_file::withSuffix(file, ".tmp"), text)) {
        log().error("cannot write {}: {}", file.string(), *error);
        return false;
    }
    return true;
}

void Resources::registerPrefab(const std::string& path, PrefabBuilder builder) {
    // Registering a path again replaces its earlier builder.
    prefabs_[path] = std::move(builder);
}

GameObject* Resources::instantiate(World& world, const std::string& path, GameObject* parent) const {
    auto it = prefabs_.find(path);
    if (it == prefabs_.end()) {
        log().error("no prefab registered at \"{}\"", path);
        return nullptr;
    }
    World::Batch batch(world);
    // The builder runs before batch is destroyed, so the whole build falls inside the batch. It
    // returns a reference, so null comes only from an unknown path.
    return &it->second(world, parent);
}

}  // namespace engine

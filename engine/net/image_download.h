#pragma once
// Pictures from the web: a GET whose answer (at most the world's
// ImageDecoder limits' file size, enforced while it arrives) is decoded off
// the main thread by the ImageDecoder (PNG or JPEG within its size limits)
// and handed over on the main thread in a later frame. Like every transfer,
// the download ends silently with its owner.
#include "engine/net/http.h"
#include "engine/render/draw_list.h"
#include "engine/res/picture_fit.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Image;
class SpriteRenderer;

// The picture, or nullptr (logged) when the download failed, the status was
// not 200, or the bytes are refused (too large a file or picture) or are
// not a picture.
using ImageHandler = std::function<void(std::shared_ptr<const ImageData> picture)>;

// `fit`: the largest size to keep the picture at (shrunk as it is decoded);
// none keeps it as it is.
HttpRequestId downloadImage(Component& owner, const std::string& url, ImageHandler handler, PictureFit fit = {});

// Twice the size, in window pixels, that the UI image's rectangle is shown at
// in the current viewport: a picture for it need not be kept any larger. No
// limit when it has no rectangle yet.
PictureFit fitFor(const Image& image);

// Downloads into the sprite's image (or the UI image's picture, kept at
// fitFor(image)), which keeps what it shows when the download fails; `done` (may be empty) gets whether
// the picture arrived.
HttpRequestId downloadInto(SpriteRenderer& sprite, const std::string& url, std::function<void(bool)> done = {});
HttpRequestId downloadInto(Image& image, const std::string& url, std::function<void(bool)> done = {});

}  // namespace engine

#include "engine/net/image_download.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/res/resources.h"
#include "engine/ui/graphic.h"

namespace engine {

HttpRequestId downloadImage(Component& owner, const std::string& url, ImageHandler handler) {
    return Http::of(owner.world()).send(&owner, HttpRequest::get(url), [url, handler = std::move(handler)](HttpResponse& r) {
        std::shared_ptr<const ImageData> picture;
        if (!r.answered) log().error("Image download {} failed: {}", urlForLog(url), r.error);
        else if (r.status != 200) log().error("Image download {} failed: HTTP {}", urlForLog(url), r.status);
        else if (!(picture = decodeImageBytes(r.body))) log().error("Image download {} is not a picture", urlForLog(url));
        if (handler) handler(std::move(picture));
    });
}

namespace {

// The target is the download's owner, so it is alive whenever this runs.
template <class Target, class Field>
HttpRequestId downloadIntoField(Target& target, Field field, const std::string& url, std::function<void(bool)> done) {
    Target* into = &target;
    return downloadImage(target, url, [into, field, done = std::move(done)](std::shared_ptr<const ImageData> picture) {
        bool arrived = picture != nullptr;
        if (arrived) into->*field = std::move(picture);
        if (done) done(arrived);
    });
}

}  // namespace

HttpRequestId downloadInto(SpriteRenderer& sprite, const std::string& url, std::function<void(bool)> done) {
    return downloadIntoField(sprite, &SpriteRenderer::image, url, std::move(done));
}

HttpRequestId downloadInto(Image& image, const std::string& url, std::function<void(bool)> done) {
    return downloadIntoField(image, &Image::picture, url, std::move(done));
}

}  // namespace engine

/*
 * Chains an HTTP GET to the image decoder and, for the field variants, stores the decoded picture
 * in a component. downloadImage() sends the request and passes a 200 answer's body to the decoder
 * along with the caller's handler; downloadIntoField() wraps it with a handler that assigns the
 * picture and reports success.
 */
#include "engine/net/image_download.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/res/image_decoder.h"
#include "engine/ui/graphic.h"

namespace engine {

HttpRequestId downloadImage(Component& owner, const std::string& url, ImageHandler handler) {
    ImageDecoder& decoder = ImageDecoder::of(owner.world());
    HttpRequest request = HttpRequest::get(url);
    // Http aborts a longer answer while it arrives. A limit of 0 here would fall back to the
    // client's own maxBodyBytes.
    request.maxBodyBytes = decoder.limits.maxFileBytes;
    Component* from = &owner;
    return Http::of(owner.world()).send(from, std::move(request), [from, &decoder, url, handler = std::move(handler)](HttpResponse& r) {
        // Runs only while the owner lives (the transfer ends with it).
        if (!r.answered || r.status != 200) {
            // Only 200 goes on to the decoder; even another success status such as 204 ends here
            // with nullptr.
            log().error("Image download {} failed: {}", urlForLog(url), r.answered ? "HTTP " + std::to_string(r.status) : r.error);
            if (handler) handler(nullptr);
            return;
        }
        decoder.decode(*from, std::move(r.body), "download " + urlForLog(url), handler);
    });
}

namespace {

// The target is the download's owner, so it is alive whenever this runs.
template <class Target, class Field>
HttpRequestId downloadIntoField(Target& target, Field field, const std::string& url, std::function<void(bool)> done) {
    Target* into = &target;
    return downloadImage(target, url, [into, field, done = std::move(done)](std::shared_ptr<const ImageData> picture) {
        bool arrived = picture != nullptr;
        // The move empties picture, so arrived is worked out beforehand.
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

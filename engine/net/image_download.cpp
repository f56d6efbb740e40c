/*
 * Fetches a picture over HTTP, hands the body to the world's ImageDecoder and gives the result to
 * a handler. The downloadInto overloads share one template that wraps a field write in such a
 * handler, so they follow the same path as a plain downloadImage. The callbacks hold raw pointers
 * to the owning component and rely on the transfer ending with it.
 */
#include "engine/net/image_download.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/res/image_decoder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

HttpRequestId downloadImage(Component& owner, const std::string& url, ImageHandler handler, PictureFit fit) {
    ImageDecoder& decoder = ImageDecoder::of(owner.world());
    HttpRequest request = HttpRequest::get(url);
    request.maxBodyBytes = decoder.limits.maxFileBytes;
    Component* from = &owner;
    // The url is captured by value because the answer arrives after the caller's string may be
    // gone.
    return Http::of(owner.world()).send(from, std::move(request), [from, &decoder, url, fit, handler = std::move(handler)](HttpResponse& r) {
        // Runs only while the owner lives (the transfer ends with it).
        if (!r.answered || r.status != 200) {
            log().error("Image download {} failed: {}", urlForLog(url), r.answered ? "HTTP " + std::to_string(r.status) : r.error);
            if (handler) handler(nullptr);
            return;
        }
        decoder.decode(*from, std::move(r.body), "download " + urlForLog(url), handler, fit);
    });
}

PictureFit fitFor(const Image& image) {
    const auto* rect = image.gameObject().getComponent<RectTransform>();
    const Vec2 size = rect ? rect->size() : Vec2{};
    if (size.x <= 0 || size.y <= 0) return {};
    // The canvas scales uniformly into the viewport (its transform's scale,
    // which a tween may be animating just now, is left out on purpose).
    const EventSystem* events = image.world().system<EventSystem>();
    // Without an EventSystem the ratio below comes out as 1, so one canvas unit counts as one
    // pixel.
    const Rect viewport = events ? events->viewport() : Rect{0, 0, kReferenceResolution.x, kReferenceResolution.y};
    // The smaller ratio wins: a viewport at half the reference width but full height gives 0.5.
    const float pixels = std::min(viewport.w / kReferenceResolution.x, viewport.h / kReferenceResolution.y);
    // Rounds up: 100.25 units at 0.5 pixels each give 100.25, hence 101. The floor of 1 matters
    // when the viewport has no extent.
    auto twice = [&](float units) { return std::max(1, static_cast<int>(std::ceil(2 * units * pixels))); };
    return {twice(size.x), twice(size.y)};
}

namespace {

// The target is the download's owner, so it is alive whenever this runs.
template <class Target, class Field>
HttpRequestId downloadIntoField(Target& target, Field field, const std::string& url, std::function<void(bool)> done,
                                PictureFit fit = {}) {
    Target* into = &target;
    return downloadImage(
        target, url,
        [into, field, done = std::move(done)](std::shared_ptr<const ImageData> picture) {
            // Tested before the move below, which leaves `picture` null.
            bool arrived = picture != nullptr;
            if (arrived) into->*field = std::move(picture);
            // Called after the field is set, so `done` can already read the new picture.
            if (done) done(arrived);
        },
        fit);
}

}  // namespace

HttpRequestId downloadInto(SpriteRenderer& sprite, const std::string& url, std::function<void(bool)> done) {
    return downloadIntoField(sprite, &SpriteRenderer::image, url, std::move(done));
}

HttpRequestId downloadInto(Image& image, const std::string& url, std::function<void(bool)> done) {
    // The fit is taken now, at the request; resizing the rectangle later does not change it.
    return downloadIntoField(image, &Image::picture, url, std::move(done), fitFor(image));
}

}  // namespace engine

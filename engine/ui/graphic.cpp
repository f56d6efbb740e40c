/*
 * Turns images and texts into draw commands in window pixels. Each draw takes the element's local
 * rectangle, maps it through the context's transform and applies colour, state tint and group
 * alpha. Pictures and text runs are placed in an upright screen box, while shapes become
 * transformed triangles. Text keeps its last layout and repeats it until the string, style or box
 * size changes.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace engine {

namespace {

// Without a RectTransform the element gets a 100 × 100 square centred on its origin.
Rect localRectOf(const Component& c) {
    auto* rt = c.gameObject().getComponent<RectTransform>();
    return rt ? rt->rect() : Rect{-50, -50, 100, 100};
}

// Bounding box in window pixels of a local rectangle.
Rect screenBox(const Affine2& m, const Rect& r) {
    // All four corners are needed: the canvas flips y and a rotation can make any corner the
    // outermost.
    Vec2 p[4] = {m.apply(r.min()), m.apply({r.x + r.w, r.y}), m.apply(r.max()), m.apply({r.x, r.y + r.h})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Colour counts too, since the cached runs carry their own. A style field that draw sets but this
// skips would leave an old layout on screen.
bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.pixelSize == b.pixelSize && a.color == b.color && a.bold == b.bold && a.hAlign == b.hAlign &&
           a.vAlign == b.vAlign && a.wrap == b.wrap && a.richText == b.richText &&
           a.lineSpacing == b.lineSpacing && a.minPixelSize == b.minPixelSize;
}

}  // namespace

void Image::draw(UiDrawContext& ctx) {
    Rect r = localRectOf(*this);
    Color c = drawnColor(ctx.alpha);
    if (c.a <= 0) return;
    std::string source = ctx.withSources ? gameObject().path() : std::string();
    if (picture) {
        Rect box = screenBox(ctx.toScreen, r);
        if (preserveAspect && picture->width > 0 && picture->height > 0) {
            float aspect = static_cast<float>(picture->width) / picture->height;
            // Fits the picture inside the box and centres it: a square picture in a 200 × 100 box
            // gets w = 100, h = 100 and moves 50 pixels right.
            float w = std::min(box.w, box.h * aspect), h = w / aspect;
            box = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
        }
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Image;
        cmd.image = picture;
        cmd.rect = box;
        cmd.color = c;
        cmd.source = std::move(source);
        ctx.out.commands.push_back(std::move(cmd));
        return;
    }
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    appendShape(cmd.vertices, shape, r, c, ctx.toScreen);
    if (outlineWidth > 0) {
        Color oc = outlineColor;
        // The outline keeps its own colour and takes only the alpha of the state tint, so it fades
        // with the group and the disabled look.
        oc.a *= ctx.alpha * stateTint.a;
        appendOutline(cmd.vertices, shape, r, outlineWidth, oc, ctx.toScreen);
    }
    cmd.source = std::move(source);
    ctx.out.commands.push_back(std::move(cmd));
}

void Text::draw(UiDrawContext& ctx) {
    std::string shown = displayText();
    if (shown.empty()) return;
    Rect box = screenBox(ctx.toScreen, localRectOf(*this));
    // The root of the determinant is the uniform scale; abs is needed because the y flip makes it
    // negative. At half scale the determinant is -0.25, so a font size of 28 becomes 14 pixels.
    float pixelScale = std::sqrt(std::abs(ctx.toScreen.a * ctx.toScreen.d - ctx.toScreen.b * ctx.toScreen.c));
    TextStyle style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
    // A requested minimum stays at least 1 after rounding, because 0 stands for no minimum.
    style.minPixelSize = minFontSize > 0 ? std::max(1, static_cast<int>(std::lround(minFontSize * pixelScale))) : 0;
    style.color = drawnColor(ctx.alpha);
    style.bold = bold;
    style.hAlign = alignment;
    style.vAlign = verticalAlignment;
    style.wrap = wrap;
    style.richText = richText;
    style.lineSpacing = lineSpacing;
    if (style.color.a <= 0) return;

    Vec2 boxSize{box.w, box.h};
    // Only the box size is compared. Runs are stored relative to the box corner, so text that
    // merely moves reuses its layout.
    if (!cache_.valid || cache_.text != shown || !sameStyle(cache_.style, style) || !(cache_.box == boxSize)) {
        cache_.layout = layoutText(shown, style, boxSize, ctx.metrics);
        cache_.text = std::move(shown);
        cache_.style = style;
        cache_.box = boxSize;
        cache_.valid = true;
    }
    std::string source = ctx.withSources ? gameObject().path() : std::string();
    for (const TextRun& run : cache_.layout.runs) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.text = run.text;
        cmd.pixelSize = run.pixelSize;
        cmd.bold = run.bold;
        cmd.color = run.color;
        cmd.rect = {box.x + run.topLeft.x, box.y + run.topLeft.y, run.width, run.lineHeight};
        cmd.source = source;
        ctx.out.commands.push_back(std::move(cmd));
    }
}

}  // namespace engine

// What the painter puts on pixels, checked through the headless backend's
// PNG screenshots loaded back as a person would look at them.
#include "engine/backends/changed_area.h"
#include "engine/backends/headless_backend.h"
#include "engine/backends/offscreen_render.h"
#include "engine/backends/sdl_painter.h"
#include "engine/render/shapes.h"

#include "tests/support/pixel_probe.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

using test::Picture;
using test::Rgba;
using test::rgbaOf;

// Red, green and blue each have one strong channel (0xC0 or 0xE0) and keep the others at 0x40 or
// below, so a single channel can tell them apart.
const Color kBackground = Color::rgb(0x203040);
const Color kRed = Color::rgb(0xE02020);
const Color kGreen = Color::rgb(0x20C040);
const Color kBlue = Color::rgb(0x2040E0);

// Two triangles, a-b-e and a-e-d, share the diagonal from top left to bottom right. The order
// matters to MalformedCommandsAreSkippedNotFatal, which keeps only the first vertices and expects
// the top right half.
DrawCommand quad(Rect r, Color c) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    Vec2 a{r.x, r.y}, b{r.x + r.w, r.y}, d{r.x, r.y + r.h}, e{r.x + r.w, r.y + r.h};
    cmd.vertices = {{a, c}, {b, c}, {e, c}, {a, c}, {e, c}, {d, c}};
    return cmd;
}

// Nothing here fits the rect to the run, so a test that checks for spilling must measure the text
// first and pass that box.
DrawCommand text(std::string run, Rect r, Color c, int size, bool bold = false) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.text = std::move(run);
    cmd.rect = r;
    cmd.color = c;
    cmd.pixelSize = size;
    cmd.bold = bold;
    return cmd;
}

// The default tint must leave the picture's own colours unchanged; the untinted copy in
// ImagesStretchIntoTheirRectAndTakeTheTint depends on that.
DrawCommand image(std::shared_ptr<const ImageData> img, Rect r, Color tint = {}) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Image;
    cmd.image = std::move(img);
    cmd.rect = r;
    cmd.color = tint;
    return cmd;
}

// A panel as the UI draws one: a rounded fill (a fan from its centre) and
// its border, in one command.
DrawCommand panel(Rect r, Color fill, Color border, float radius = 8) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    ShapeStyle style;
    style.shape = Shape::RoundedRect;
    style.cornerRadius = radius;
    appendShape(cmd.vertices, style, r, fill, Affine2{});
    appendOutline(cmd.vertices, style, r, 2, border, Affine2{});
    return cmd;
}

// A push with no matching pop holds to the end of the list, which several clip cases use.
DrawCommand pushClip(Rect r) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::PushClip;
    cmd.rect = r;
    return cmd;
}

DrawCommand popClip() {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::PopClip;
    return cmd;
}

// A test fills frame and calls shoot(), which renders it to a PNG and loads that back. googletest
// builds a new fixture for each test, so frame starts with just the background colour, but shots
// within one test share the backend.
class Screenshot : public ::testing::Test {
protected:
    static constexpr Vec2 kSize{200, 120};
    HeadlessBackend backend{kSize};
    test::ScratchDir dir;
    DrawList frame;

    void SetUp() override { frame.clearColor = kBackground; }

    // Can be called repeatedly in a test, since each shot overwrites the last. The checks are
    // EXPECT because ASSERT needs a function returning void.
    Picture shoot() {
        auto png = dir.path() / "shot.png";
        EXPECT_TRUE(backend.screenshot(frame, png));
        Picture picture(png);
        EXPECT_TRUE(picture.valid());
        EXPECT_EQ(picture.width(), kSize.x);
        EXPECT_EQ(picture.height(), kSize.y);
        return picture;
    }
};

TEST_F(Screenshot, TrianglesAndTextLandWhereTheyWereDrawn) {
    ASSERT_TRUE(backend.fonts().hasFont());
    const Rect square{20, 10, 40, 30};
    frame.commands.push_back(quad(square, kRed));
    const int size = 20;
    const std::string run = "翻 页:1/3";
    FontMetrics m = backend.textMetrics().metrics(size, false);
    const Rect line{80, 60, static_cast<float>(backend.textMetrics().width(run, size, false)),
                    static_cast<float>(m.lineHeight)};
    frame.commands.push_back(text(run, line, Color::rgb(0xFFFFFF), size));

    Picture shot = shoot();
    const Rgba background = rgbaOf(kBackground);
    EXPECT_TRUE(shot.at(square.center()).near(rgbaOf(kRed))) << shot.at(square.center());
    EXPECT_TRUE(shot.at(5, 100).near(background)) << shot.at(5, 100);
    EXPECT_TRUE(shot.at(square.x + square.w + 2, square.center().y).near(background));

    // The text box starts 20 pixels right of and below the square, so the margins checked below
    // hold nothing but background unless a glyph leaves its box.
    int x0 = static_cast<int>(line.x), y0 = static_cast<int>(line.y);
    int x1 = static_cast<int>(line.x + line.w), y1 = static_cast<int>(line.y + line.h);
    EXPECT_GT(shot.countDifferent(x0, y0, x1, y1, background), 20);
    // Nothing spills out of the line box: the glyphs sit inside it.
    EXPECT_EQ(shot.countDifferent(x0 - 10, y0 - 12, x1 + 10, y0, background), 0);
    EXPECT_EQ(shot.countDifferent(x0 - 10, y1, x1 + 10, y1 + 12, background), 0);
    // Starts at x1 + 1, so a glyph edge one pixel past the measured width is tolerated.
    EXPECT_EQ(shot.countDifferent(x1 + 1, y0, x1 + 15, y1, background), 0);
}

TEST_F(Screenshot, OneTextTextureTakesEachDrawsColour) {
    ASSERT_TRUE(backend.fonts().hasFont());
    const int size = 40;
    const float w = static_cast<float>(backend.textMetrics().width("翻", size, true));
    const float h = static_cast<float>(backend.textMetrics().metrics(size, true).lineHeight);
    frame.clearColor = Color::rgb(0x000000);
    // Both draws have the same run, size and weight, so a texture cached with its colour baked in
    // would make the second glyph red as well. Black behind them means that any light in a channel
    // comes from the text.
    frame.commands.push_back(text("翻", {10, 10, w, h}, kRed, size, true));
    frame.commands.push_back(text("翻", {110, 10, w, h}, kGreen, size, true));
    Picture shot = shoot();
    // Takes the brightest value in a glyph's box because smoothed edges are dimmer than the
    // stroke's middle. Full red reaches 224 in the red channel and 32 in the green, well clear of
    // the limits 150 and 60.
    auto strongest = [&](int x0, int channel) {
        int best = 0;
        for (int y = 10; y < 10 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                Rgba p = shot.at(x, y);
                best = std::max(best, channel == 0 ? p.r : channel == 1 ? p.g : p.b);
            }
        return best;
    };
    EXPECT_GT(strongest(10, 0), 150);
    EXPECT_LT(strongest(10, 1), 60);
    EXPECT_GT(strongest(110, 1), 150);
    EXPECT_LT(strongest(110, 0), 60);
}

TEST_F(Screenshot, LaterCommandsCoverEarlierOnesAcrossKinds) {
    // Red triangles, a blue image over part of them, then green triangles over
    // part of the image: batching triangles must not reorder anything.
    auto blue = ImageData::make(1, 1, {0x20, 0x40, 0xE0, 0xFF});
    frame.commands.push_back(quad({0, 0, 100, 100}, kRed));
    frame.commands.push_back(image(blue, {40, 0, 60, 100}));
    frame.commands.push_back(quad({70, 0, 30, 100}, kGreen));
    frame.commands.push_back(quad({0, 50, 20, 20}, kBlue));  // a second command in the same batch
    Picture shot = shoot();
    // The samples pick out the overlaps: (55, 20) lies in red and the image, (85, 20) in red, the
    // image and green, and (10, 60) in red and the last quad. Each must show the latest command
    // there.
    EXPECT_TRUE(shot.at(20, 20).near(rgbaOf(kRed))) << shot.at(20, 20);
    EXPECT_TRUE(shot.at(55, 20).near(rgbaOf(kBlue))) << shot.at(55, 20);
    EXPECT_TRUE(shot.at(85, 20).near(rgbaOf(kGreen))) << shot.at(85, 20);
    EXPECT_TRUE(shot.at(10, 60).near(rgbaOf(kBlue))) << shot.at(10, 60);
}

TEST_F(Screenshot, TranslucentTrianglesBlend) {
    frame.clearColor = Color::rgb(0x000000);
    frame.commands.push_back(quad({0, 0, 50, 50}, Color::rgb(0xFFFFFF, 0.5f)));
    Rgba p = shoot().at(25, 25);
    // White at half opacity over black gives 255 x 0.5, about 128; the tolerance absorbs rounding.
    EXPECT_NEAR(p.r, 128, 3);
    EXPECT_NEAR(p.g, 128, 3);
}

TEST_F(Screenshot, OpaqueAndTranslucentTrianglesKeepTheirOrder) {
    // Opaque triangles are drawn without blending, translucent ones blended;
    // the switches between them must not reorder anything. Half-pixel edges,
    // so none of these is filled as a rectangle.
    frame.clearColor = Color::rgb(0x000000);
    frame.commands.push_back(quad({0.5f, 0.5f, 100, 100}, kRed));
    frame.commands.push_back(quad({50.5f, 0.5f, 50, 100}, Color::rgb(0xFFFFFF, 0.5f)));
    frame.commands.push_back(quad({75.5f, 0.5f, 25, 50}, kBlue));
    frame.commands.push_back(quad({75.5f, 0.5f, 25, 25}, Color::rgb(0x000000, 0.5f)));
    Picture shot = shoot();
    EXPECT_TRUE(shot.at(20, 20).near(rgbaOf(kRed))) << shot.at(20, 20);
    Rgba pink = shot.at(60, 80);  // white half over red
    EXPECT_NEAR(pink.r, (0xE0 + 0xFF + 1) / 2, 3);
    EXPECT_NEAR(pink.g, (0x20 + 0xFF + 1) / 2, 3);
    EXPECT_TRUE(shot.at(85, 40).near(rgbaOf(kBlue))) << shot.at(85, 40);
    Rgba darkBlue = shot.at(85, 10);  // black half over blue
    EXPECT_NEAR(darkBlue.b, 0xE0 / 2, 3);
    EXPECT_NEAR(darkBlue.r, 0x20 / 2, 3);
}

TEST_F(Screenshot, ImagesStretchIntoTheirRectAndTakeTheTint) {
    // 2x2: red, green / blue, white.
    auto img = ImageData::make(2, 2, {0xFF, 0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    frame.commands.push_back(image(img, {100, 20, 40, 40}));
    // The tint multiplies each channel. The sample at (50, 50) falls in the white source pixel, so
    // green drops from 255 to about 128 while red and blue stay full.
    frame.commands.push_back(image(img, {20, 20, 40, 40}, Color{1, 0.5f, 1, 1}));
    Picture shot = shoot();
    EXPECT_TRUE(shot.at(110, 30).near({255, 0, 0, 255})) << shot.at(110, 30);
    EXPECT_TRUE(shot.at(130, 30).near({0, 255, 0, 255})) << shot.at(130, 30);
    EXPECT_TRUE(shot.at(110, 50).near({0, 0, 255, 255})) << shot.at(110, 50);
    EXPECT_TRUE(shot.at(130, 50).near({255, 255, 255, 255})) << shot.at(130, 50);
    EXPECT_TRUE(shot.at(50, 50).near({255, 128, 255, 255}, 4)) << shot.at(50, 50);
    EXPECT_TRUE(shot.at(150, 30).near(rgbaOf(kBackground)));
}

TEST_F(Screenshot, MalformedCommandsAreSkippedNotFatal) {
    // A 4 x 4 RGBA picture needs 64 bytes and this one holds 10, so it must be skipped instead of
    // read at its declared size.
    auto truncated = std::make_shared<ImageData>(*ImageData::make(4, 4, std::vector<std::uint8_t>(10, 0xFF)));
    frame.commands.push_back(image(truncated, {0, 0, 50, 50}));
    frame.commands.push_back(image(nullptr, {0, 0, 50, 50}));
    DrawCommand partial = quad({0, 0, 50, 50}, kRed);
    // The three vertices that form a triangle cover the top right half, so (45, 5) is red, while
    // (5, 45) lies in the half whose vertices were cut away.
    partial.vertices.resize(4);  // one triangle and a stray vertex
    frame.commands.push_back(partial);
    frame.commands.push_back(popClip());  // never pushed
    frame.commands.push_back(text("翻", {100, 0, 20, 20}, kRed, 0));
    Picture shot = shoot();
    EXPECT_TRUE(shot.at(45, 5).near(rgbaOf(kRed))) << "the complete triangle is still drawn";
    EXPECT_TRUE(shot.at(5, 45).near(rgbaOf(kBackground)));
}

// Points in red must show the final quad and points in background must not; an empty list skips
// that check.
struct ClipCase {
    const char* name;
    std::vector<DrawCommand> commands;  // then a full-surface red quad is drawn
    std::vector<Vec2> red;
    std::vector<Vec2> background;
};


TEST_F(Screenshot, ClipRectsRestrictDrawing) {
    const Rect all{0, 0, kSize.x, kSize.y};
    // Clips include their first pixel and exclude their end: 20 + 40 makes 59 the last column
    // inside. Nested clips from 20 to 80 and from 50 to 110 leave 50 to 80, so (79, 79) is red and
    // (90, 90) is not. The fractional clip runs from 20.6 to 20.9; rounding it outward would
    // wrongly fill column 20.
    const ClipCase cases[] = {
        {"single clip", {pushClip({20, 20, 40, 30})}, {{40, 35}, {21, 21}, {59, 49}}, {{10, 35}, {61, 35}, {40, 51}}},
        {"nested clips intersect",
         {pushClip({20, 20, 60, 60}), pushClip({50, 50, 60, 60})},
         {{60, 60}, {79, 79}},
         {{30, 30}, {90, 90}, {60, 85}}},
        {"pop restores the outer clip",
         {pushClip({20, 20, 60, 60}), pushClip({50, 50, 10, 10}), popClip()},
         {{30, 30}, {70, 70}},
         {{10, 10}, {90, 90}}},
        {"popping everything removes clipping", {pushClip({20, 20, 10, 10}), popClip()}, {{5, 5}, {150, 100}}, {}},
        {"an empty clip draws nothing",
         {pushClip({20, 20, 60, 60}), pushClip({100, 100, 10, 10})},
         {},
         {{30, 30}, {105, 105}, {5, 5}}},
        {"a fraction of a pixel is no pixel", {pushClip({20.6f, 20, 0.3f, 30})}, {}, {{20, 30}, {21, 30}}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the previous case's commands, but the backend stays the same, so a clip left
        // open in one frame must not carry into the next.
        frame.commands = c.commands;
        frame.commands.push_back(quad(all, kRed));
        Picture shot = shoot();
        for (Vec2 p : c.red) EXPECT_TRUE(shot.at(p).near(rgbaOf(kRed))) << p.x << "," << p.y << " " << shot.at(p);
        for (Vec2 p : c.background)
            EXPECT_TRUE(shot.at(p).near(rgbaOf(kBackground))) << p.x << "," << p.y << " " << shot.at(p);
    }
}

TEST_F(Screenshot, ClipsAlsoCutImagesAndText) {
    ASSERT_TRUE(backend.fonts().hasFont());
    auto white = ImageData::make(1, 1, {0xFF, 0xFF, 0xFF, 0xFF});
    frame.commands.push_back(pushClip({0, 0, 30, 120}));
    frame.commands.push_back(image(white, {0, 0, 200, 50}));
    frame.commands.push_back(text("翻翻翻翻", {0, 60, 160, 40}, Color::rgb(0xFFFFFF), 36));
    frame.commands.push_back(popClip());
    Picture shot = shoot();
    EXPECT_TRUE(shot.at(15, 25).near({255, 255, 255, 255})) << shot.at(15, 25);
    EXPECT_TRUE(shot.at(100, 25).near(rgbaOf(kBackground)));
    // Starts below the image, which ends at y = 50, so this area judges the text alone; the sample
    // at (100, 25) judges the image.
    EXPECT_EQ(shot.countDifferent(31, 50, 200, 120, rgbaOf(kBackground)), 0);
}

TEST_F(Screenshot, PartlyClippedStretchedImagesKeepTheirPixels) {
    // Red | green, 2x1, stretched to 200 px: green starts at x = 100.
    auto halves = ImageData::make(2, 1, {0xFF, 0, 0, 0xFF, 0, 0xFF, 0, 0xFF});
    struct Case {
        const char* name;
        Rect clip;
        Rect where;
        std::vector<std::pair<int, Rgba>> expectAtX;  // along y = 25
    };
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, bg = rgbaOf(kBackground);
    // The clip must cut the stretched picture, not squeeze the whole of it into the visible part.
    // In the last case the rect runs from -150 to 50, so green starts at -50 and the visible
    // columns 0 to 49 are all green.
    const Case cases[] = {
        {"clip inside the first half", {0, 0, 30, 120}, {0, 0, 200, 50}, {{0, red}, {29, red}, {30, bg}}},
        {"clip across the middle", {70, 0, 60, 120}, {0, 0, 200, 50}, {{69, bg}, {70, red}, {99, red}, {100, green}, {129, green}, {130, bg}}},
        {"off the left of the surface", {0, 0, 200, 120}, {-150, 0, 200, 50}, {{0, green}, {49, green}, {50, bg}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.commands = {pushClip(c.clip), image(halves, c.where), popClip()};
        Picture shot = shoot();
        for (auto [x, colour] : c.expectAtX) EXPECT_TRUE(shot.at(x, 25).near(colour)) << x << " " << shot.at(x, 25);
        // The image is 50 pixels high, so a point at y = 70 stays background even where the clip
        // would let it through.
        EXPECT_TRUE(shot.at(20, 70).near(bg));
    }
}

// An opaque rectangle on whole pixels is filled as a rectangle, not
// rasterised: it must set exactly the pixels its two triangles would. The
// reference draws the same triangles twice in one command (never taken for a
// rectangle; opaque, so drawing twice changes nothing).
TEST_F(Screenshot, OpaqueRectanglesFilledAsRectanglesSetTheirTrianglesPixels) {
    struct Case {
        const char* name;
        std::vector<Vec2> corners;  // six vertices, two triangles
        Color color;
    };
    Vec2 a{30, 20}, b{130, 20}, d{30, 90}, e{130, 90};
    Vec2 off{-10, -5}, offB{60, -5}, offD{-10, 40}, offE{60, 40};  // partly off the picture
    Vec2 f{30.5f, 20}, g{130.5f, 20}, h{30.5f, 90}, i{130.5f, 90};  // half-pixel edges
    const std::vector<Case> cases = {
        {"a-b-e a-e-d", {a, b, e, a, e, d}, kRed},
        {"a-b-d b-e-d", {a, b, d, b, e, d}, kGreen},
        {"reversed winding", {a, e, b, a, d, e}, kBlue},
        {"partly off the picture", {off, offB, offE, off, offE, offD}, kRed},
        {"the same half twice", {a, b, e, a, b, e}, kGreen},
        {"a triangle and a sliver", {a, b, e, a, e, e}, kBlue},
        {"half-pixel edges", {f, g, i, f, i, h}, kRed},
    };
    for (const Case& c : cases) {
        DrawCommand once;
        once.kind = DrawCommand::Kind::Triangles;
        for (Vec2 p : c.corners) once.vertices.push_back({p, c.color});
        DrawCommand twice = once;
        twice.vertices.insert(twice.vertices.end(), once.vertices.begin(), once.vertices.end());

        frame.commands = {once};
        Picture filled = shoot();
        frame.commands = {twice};
        Picture rasterised = shoot();
        int differing = 0;
        for (int y = 0; y < kSize.y; ++y)
            for (int x = 0; x < kSize.x; ++x)
                if (!(filled.at(x, y) == rasterised.at(x, y))) ++differing;
        EXPECT_EQ(differing, 0) << c.name;
        EXPECT_GT(filled.countDifferent(0, 0, kSize.x, kSize.y, rgbaOf(kBackground)), 0) << c.name;
    }
}

TEST(Screenshots, FailCleanlyOnBadTargets) {
    HeadlessBackend backend({100, 100});
    DrawList frame;
    EXPECT_FALSE(backend.screenshot(frame, "/nonexistent-dir/sub/shot.png"));
    // A surface with no width has nothing to save, so even a writable target must fail and leave
    // no file behind.
    HeadlessBackend empty({0, 100});
    test::ScratchDir dir;
    EXPECT_FALSE(empty.screenshot(frame, dir.path() / "shot.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "shot.png"));
}

TEST(SdlPainter, DropsTexturesOfImagesNoLongerAlive) {
    // Declaration order matters: the renderer draws into this surface and the painter uses the
    // renderer, and destruction runs in reverse, so each outlives its user.
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    FontService fonts;
    SdlPainter painter(renderer.get(), fonts);

    auto kept = ImageData::make(1, 1, {1, 2, 3, 255});
    auto dropped = ImageData::make(1, 1, {4, 5, 6, 255});
    DrawList frame;
    frame.commands.push_back(image(kept, {0, 0, 8, 8}));
    frame.commands.push_back(image(dropped, {8, 8, 8, 8}));
    painter.paint(frame);
    painter.paint(frame);  // the second frame reuses, never duplicates
    EXPECT_EQ(painter.cachedImageCount(), 2u);

    // The command and the local pointer both own the image, so both must let go before it dies. A
    // painter that held its own shared pointer would keep it alive and the count would stay at 2.
    frame.commands.pop_back();
    dropped.reset();
    painter.paint(frame);
    EXPECT_EQ(painter.cachedImageCount(), 1u);
}

TEST(ImageData, EveryImageGetsItsOwnId) {
    auto a = ImageData::make(1, 1, {0, 0, 0, 0});
    // Same size and same bytes as a, so an id derived from the content would collide.
    auto b = ImageData::make(1, 1, {0, 0, 0, 0});
    EXPECT_NE(a->id, 0u);
    EXPECT_NE(a->id, b->id);
    EXPECT_EQ(a->width, 1);
    EXPECT_EQ(a->rgba.size(), 4u);
}

// A window repaints only what a frame changed: the rectangle covers every
// command that differs, old and new places, and nothing else.
struct AreaCase {
    const char* name;
    DrawList before, after;
    Rect expected;
};

std::vector<AreaCase> areaCases() {
    const Vec2 size{200, 120};
    DrawList base;
    base.clearColor = kBackground;
    base.commands = {quad({10, 10, 20, 20}, kRed), text("页", {100, 50, 20, 24}, kGreen, 20),
                     quad({150, 80, 10, 10}, kBlue)};
    auto with = [&](std::size_t i, DrawCommand c) {
        DrawList l = base;
        l.commands[i] = std::move(c);
        return l;
    };
    DrawList recoloured = base;
    recoloured.clearColor = kRed;
    DrawList longer = base;
    longer.commands.push_back(quad({0, 0, 1, 1}, kRed));
    DrawList clipped = with(1, pushClip({0, 0, 50, 50}));
    // A board animating behind an opaque panel, as under a level-complete
    // screen: only what shows counts.
    DrawList covered;
    covered.clearColor = kBackground;
    covered.commands = {quad({40, 30, 20, 20}, kRed), panel({20, 10, 160, 100}, kGreen, kBlue),
                        quad({150, 80, 10, 10}, kBlue)};
    auto coveredWith = [&](std::size_t i, DrawCommand c) {
        DrawList l = covered;
        l.commands[i] = std::move(c);
        return l;
    };
    DrawList seeThrough = coveredWith(1, panel({20, 10, 160, 100}, Color{0, 1, 0, 0.5f}, kBlue));
    DrawList clippedPanel = covered;
    clippedPanel.commands.insert(clippedPanel.commands.begin() + 1, pushClip({0, 0, 55, 120}));
    clippedPanel.commands.insert(clippedPanel.commands.begin() + 3, popClip());
    auto clippedWith = [&](DrawCommand c) {
        DrawList l = clippedPanel;
        l.commands[0] = std::move(c);
        return l;
    };
    DrawList clippedPanelLeft = clippedWith(quad({30, 30, 15, 15}, kRed));
    return {
        {"Unchanged", base, base, {}},
        {"MovedSquareCoversBothPlaces", base, with(0, quad({40, 10, 20, 20}, kRed)), {9, 9, 52, 22}},
        {"RecolouredSquareCoversItself", base, with(2, quad({150, 80, 10, 10}, kGreen)), {149, 79, 12, 12}},
        {"ChangedTextGetsAMarginOfItsSize", base, with(1, text("翻", {100, 50, 20, 24}, kGreen, 20)),
         {79, 29, 62, 66}},
        {"ClampedToTheSurface", base, with(2, quad({190, 110, 30, 30}, kBlue)), {149, 79, 51, 41}},
        {"ClearColourRepaintsAll", base, recoloured, {0, 0, size.x, size.y}},
        {"MoreCommandsRepaintAll", base, longer, {0, 0, size.x, size.y}},
        {"AClipChangeRepaintsAll", base, clipped, {0, 0, size.x, size.y}},
        {"AChangeUnderAnOpaquePanelShowsNowhere", covered, coveredWith(0, quad({44, 34, 24, 24}, kRed)), {}},
        {"AChangeReachingPastThePanelCounts", covered, coveredWith(0, quad({10, 30, 20, 20}, kRed)),
         {9, 29, 52, 22}},
        {"AChangeUnderThePanelsRoundedCornerCounts", covered, coveredWith(0, quad({21, 11, 6, 6}, kRed)),
         {20, 10, 41, 41}},
        {"ATranslucentPanelHidesNothing", seeThrough,
         [&] {
             DrawList l = seeThrough;
             l.commands[0] = quad({44, 34, 24, 24}, kRed);
             return l;
         }(),
         {39, 29, 30, 30}},
        {"APanelDrawnBeforeTheChangeHidesNothing",
         [&] { DrawList l = covered; std::swap(l.commands[0], l.commands[1]); return l; }(),
         [&] {
             DrawList l = covered;
             std::swap(l.commands[0], l.commands[1]);
             l.commands[1] = quad({44, 34, 24, 24}, kRed);
             return l;
         }(),
         {39, 29, 30, 30}},
        {"AClippedPanelHidesOnlyInsideItsClip", clippedPanel, clippedWith(quad({40, 30, 20, 20}, kGreen)),
         {39, 29, 22, 22}},
        {"InsideTheClippedPanelShowsNowhere", clippedPanelLeft, clippedWith(quad({30, 30, 15, 15}, kGreen)), {}},
    };
}

class ChangedArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ChangedArea, CoversWhatDiffers) {
    const AreaCase& c = GetParam();
    EXPECT_EQ(changedArea(c.before, c.after, {200, 120}), c.expected);
}

// The case name becomes part of the test name, so it must be unique and free of spaces, unlike the
// names in the other tables.
INSTANTIATE_TEST_SUITE_P(Frames, ChangedArea, ::testing::ValuesIn(areaCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Painting only the changed area over the old frame leaves exactly the
// pixels a whole paint of the new frame makes.
struct RepaintCase {
    const char* name;
    DrawList before, after;
};

// A picture of distinct stripes, shrunk into a rect at fractional pixels, as
// a level button's drawn picture is at a window size other than the reference.
std::shared_ptr<ImageData> stripes(int w, int h) {
    // Red rises with x, green with y, and blue flips between 0 and 255 from one pixel to the next,
    // so sampling even one source pixel off changes the result visibly.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h),
                                     static_cast<std::uint8_t>((x + y) % 2 * 255), 0xFF});
    return ImageData::make(w, h, std::move(rgba));
}

std::vector<RepaintCase> repaintCases() {
    std::vector<RepaintCase> cases;
    {
        RepaintCase c{"a pulse under a translucent square, a text changed", {}, {}};
        c.before.clearColor = kBackground;
        c.before.commands = {quad({0, 0, 200, 60}, kBlue), quad({20, 20, 40, 40}, kRed),
                             text("翻 页", {90, 40, 60, 28}, Color::rgb(0xFFFFFF), 22),
                             quad({30, 30, 100, 60}, Color{0, 1, 0, 0.5f})};
        c.after = c.before;
        c.after.commands[1] = quad({26, 24, 44, 44}, kRed);  // the pulse: bigger, under a translucent square
        c.after.commands[2].text = "翻 页2";
        cases.push_back(std::move(c));
    }
    {
        // A clock ticking under a panel whose picture the changed area cuts.
        RepaintCase c{"a shrunk picture cut by the changed area", {}, {}};
        c.before.clearColor = kBackground;
        c.before.commands = {quad({100, 30, 30, 20}, kRed), image(stripes(140, 140), {80.6f, 17.3f, 68.7f, 68.9f})};
        c.after = c.before;
        c.after.commands[0] = quad({100, 30, 30, 20}, kGreen);
        cases.push_back(std::move(c));
    }
    {
        // 方块迷途's level-complete screen: the board behind the panel keeps
        // moving while the star on it pulses.
        RepaintCase c{"a pulse on a panel over a board moving behind it", {}, {}};
        c.before.clearColor = kBackground;
        c.before.commands = {quad({0, 0, 200, 120}, kBlue), quad({50, 40, 30, 30}, kRed),
                             panel({20.5f, 10.25f, 160, 100}, Color::rgb(0xFFFFFF), Color::rgb(0xE0E0D0), 9.5f),
                             quad({90, 40, 20, 20}, Color::rgb(0xF5C242)),
                             text("1", {95, 40, 10, 20}, Color::rgb(0xFFFFFF), 16)};
        c.after = c.before;
        c.after.commands[1] = quad({47.3f, 37.6f, 36, 36}, Color{1, 0, 0, 0.7f});
        c.after.commands[3] = quad({88.6f, 38.6f, 22.8f, 22.8f}, Color::rgb(0xF5C242));
        cases.push_back(std::move(c));
    }
    return cases;
}

TEST(SdlPainter, PaintingTheChangedAreaMatchesAWholePaint) {
    FontService fonts;
    ASSERT_TRUE(fonts.hasFont());
    const Vec2 size{200, 120};
    for (const RepaintCase& c : repaintCases()) {
        SCOPED_TRACE(c.name);
        SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_RGBA32));
        RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
        {
            SdlPainter painter(renderer.get(), fonts);
            painter.paint(c.before);
            Rect area = changedArea(c.before, c.after, size);
            // Both bounds keep the comparison meaningful: an empty area would repaint nothing, and
            // a full one would just compare two whole paints.
            ASSERT_GT(area.w, 0);
            ASSERT_LT(area.w * area.h, size.x * size.y);
            SDL_Rect pixels{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                            static_cast<int>(area.h)};
            painter.paint(c.after, &pixels);
            // SDL may queue draw calls, so they are flushed before the surface's pixels are read
            // directly.
            SDL_RenderFlush(renderer.get());
        }
        SurfacePtr whole = renderOffscreen(c.after, size, fonts);
        ASSERT_TRUE(whole);
        int differing = 0;
        // Compares row by row, 200 pixels of 4 bytes, because each surface has its own pitch and
        // may pad its rows. memcmp allows no tolerance: a single differing byte counts the row.
        for (int y = 0; y < 120; ++y)
            differing += std::memcmp(static_cast<char*>(target->pixels) + y * target->pitch,
                                     static_cast<char*>(whole->pixels) + y * whole->pitch, 200 * 4) != 0;
        EXPECT_EQ(differing, 0) << "rows that differ from a whole paint";
    }
}

}  // namespace
}  // namespace engine

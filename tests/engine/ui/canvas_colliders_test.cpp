// Colliders on UI objects found under window pixels, through the canvas's
// scaling and letterboxing, exactly where the objects are drawn.
#include "engine/backends/headless_backend.h"
#include "engine/physics/physics2d.h"
#include "engine/runtime/locate.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_colliders.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::GameObject;
using engine::Vec2;

// A program-like stage: a headless runtime with a window of the given size.
struct CanvasStage {
    explicit CanvasStage(Vec2 window) : backend(window), runtime(world, backend) {
        item = world.addLayer("Item");
        canvas = &engine::createCanvas(world, "Canvas");
    }
    // A UI object with a box collider of its own size.
    GameObject& piece(const std::string& name, GameObject& parent, Vec2 pos, Vec2 size, int layer) {
        GameObject& o = world.createObject(name, &parent);
        engine::placeRect(o, pos, size);
        o.addComponent<engine::Image>();
        o.addComponent<engine::BoxCollider2D>().size = size;
        o.setLayer(layer);
        return o;
    }
    std::string nameAt(Vec2 window) {
        engine::Collider2D* hit = engine::overlapUiPointUnder(world, window, runtime.viewport(), mask());
        return hit ? hit->gameObject().name() : "";
    }
    unsigned mask() const { return engine::layerMask(world, {"Item"}); }

    engine::World world;
    engine::HeadlessBackend backend;
    engine::Runtime runtime;
    int item = 0;
    engine::Canvas* canvas = nullptr;
};

TEST(CanvasCollidersTest, FindsAPieceInAScaledParentWhereItIsDrawnAtAnyWindowSize) {
    const Vec2 windows[] = {{720, 1280}, {1000, 1000}, {1280, 720}, {450, 800}, {300, 1000}};
    for (Vec2 size : windows) {
        SCOPED_TRACE(testing::Message() << "window " << size.x << "x" << size.y);
        CanvasStage stage(size);
        GameObject& board = stage.world.createObject("Board", &stage.canvas->gameObject());
        engine::placeRect(board, {100, -200}, {400, 400});
        board.setLocalScale({1.5f, 1.5f, 1});
        GameObject& piece = stage.piece("Piece", board, {40, 30}, {80, 80}, stage.item);
        // A world object on the same layer around the piece's world numbers,
        // larger and made later: it is not on the canvas, so never found.
        GameObject& decoy = stage.world.createObject("Decoy");
        decoy.setLayer(stage.item);
        decoy.setLocalPosition(piece.position());
        decoy.addComponent<engine::BoxCollider2D>().size = {400, 400};
        stage.runtime.frame(1.0f / 30);

        std::optional<engine::Rect> drawn = engine::uiScreenRect(stage.world, stage.runtime.viewport(), piece);
        ASSERT_TRUE(drawn);
        const engine::Rect r = *drawn;
        EXPECT_NEAR(r.w, 80 * 1.5f * stage.runtime.viewport().w / 720, 0.01f);
        const float in = 1, out = 1;
        const struct {
            Vec2 at;
            const char* hit;
        } cases[] = {
            {r.center(), "Piece"},
            {{r.x + in, r.y + in}, "Piece"},
            {{r.x + r.w - in, r.y + r.h - in}, "Piece"},
            {{r.x - out, r.center().y}, ""},
            {{r.x + r.w + out, r.center().y}, ""},
            {{r.center().x, r.y - out}, ""},
            {{r.center().x, r.y + r.h + out}, ""},
        };
        for (const auto& c : cases)
            EXPECT_EQ(stage.nameAt(c.at), c.hit) << "at (" << c.at.x << ", " << c.at.y << ")";
    }
}

TEST(CanvasCollidersTest, TopmostIsWhatIsDrawnOnTop) {
    CanvasStage stage({1000, 1000});
    GameObject& root = stage.canvas->gameObject();
    GameObject& over = stage.piece("Over", root, {0, 0}, {100, 100}, stage.item);
    stage.piece("Under", root, {0, 0}, {100, 100}, stage.item);
    over.setAsLastSibling();  // made first, drawn last
    stage.piece("Glass", root, {0, 0}, {100, 100}, 0);  // drawn above both, not an item
    GameObject& panel = stage.world.createObject("Panel", &root);
    engine::placeRect(panel, {0, 0}, {300, 300});
    panel.setSiblingIndex(0);  // drawn first, with its child
    stage.piece("PanelPiece", panel, {0, 0}, {100, 100}, stage.item);
    stage.runtime.frame(1.0f / 30);
    const Vec2 centre = stage.runtime.referenceToScreen({360, 640});
    EXPECT_EQ(stage.nameAt(centre), "Over");

    // A canvas of a higher sort order is drawn over the main one.
    engine::Canvas& popup = engine::createCanvas(stage.world, "Popup", 5);
    stage.piece("PopupPiece", popup.gameObject(), {0, 0}, {100, 100}, stage.item);
    EXPECT_EQ(stage.nameAt(centre), "PopupPiece");
    engine::Collider2D* onMain = engine::overlapCanvasPointUnder(stage.world, *stage.canvas, centre,
                                                                 stage.runtime.viewport(), stage.mask());
    ASSERT_NE(onMain, nullptr);
    EXPECT_EQ(onMain->gameObject().name(), "Over");
    popup.gameObject().setActive(false);
    EXPECT_EQ(stage.nameAt(centre), "Over");
}

TEST(CanvasCollidersTest, CanvasUnitsAreTheCanvasObjectsOwnSpace) {
    CanvasStage stage({720, 1280});
    GameObject& root = stage.canvas->gameObject();
    // A canvas object moved in the world still draws its children in canvas
    // units; the query follows what is drawn, not the world numbers.
    root.setLocalPosition({5000, 0, 0});
    stage.piece("Piece", root, {-200, 300}, {60, 60}, stage.item);
    stage.runtime.frame(1.0f / 30);
    engine::Collider2D* hit = engine::overlapCanvasPoint(stage.world, *stage.canvas, {-200, 300}, stage.mask());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject().name(), "Piece");
    EXPECT_EQ(stage.nameAt(stage.runtime.referenceToScreen({160, 340})), "Piece");
    EXPECT_EQ(engine::canvasOf(hit->gameObject()), stage.canvas);
}

}  // namespace

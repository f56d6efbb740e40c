/*
 * Runs one board from waking to passing. awake indexes the cells and tiles found under the root,
 * and start deals the colours. A press and release become a cell and a direction, which wait in
 * moves_ until PlaySwipe hands them to MoveImag. That moves the line's tiles under MovePosition
 * and tweens it; MoveOver then lays them into their new cells, judges a practice board and
 * releases the next queued move. Between those two steps the tiles have no cell, so whatever reads
 * the board must go through the queue.
 */
#include "games/mhxw/map_controy.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "games/mhxw/game_controy.h"
#include "games/mhxw/img_controy.h"
#include "games/mhxw/item_controy.h"
#include "shell/core/game_data.h"
#include "shell/feedback/not_panel_anima.h"
#include "shell/timer/time_manager.h"

#include <cmath>
#include <string>
#include <utility>

namespace mhxw {

engine::Ref<MapControy> MapControy::nInstace;

namespace detail_map {

// Must match the name BuildBoard gives the node; awake searches by it only when the reference was
// not set.
constexpr const char* kMoverName = "MovePosition";

int currentGame() { return static_cast<int>(GameData::dicGame); }

}  // namespace detail_map

using namespace detail_map;

// x is checked by itself because the index is flat: on a 4 × 4 board x = 4, y = 0 would otherwise
// give cell (0, 1). The result can also be null inside the board, where awake found no cell.
ItemControy* MapControy::item(int x, int y) const {
    if (x < 0 || y < 0 || x >= mapLength || y >= mapLength) return nullptr;
    return items[static_cast<std::size_t>(y * mapLength + x)].get();
}

// Rebuilds all the indexes from the children, whatever size the board is. The clock starts again
// from 0 here, so each new board begins a new time.
void MapControy::awake() {
    nInstace.reset(this);
    GameControy* game = GameControy::nInstace.get();
    if (TimeManager* timer = TimeManager::nInstace.get()) {
        engine::Text* shown = game ? game->timeTxt.get() : nullptr;
        timer->StarTime(shown);
        timer->SetTimer(currentGame(), 0);
        if (shown) shown->text = TimeManager::TImeConversion(0);
    }

    engine::GameObject& board = gameObject();
    if (!MovePosition) MovePosition.reset(board.findChild(kMoverName));
    std::vector<engine::GameObject*> rows;
    for (engine::GameObject* child : board.children())
        if (child != MovePosition.get()) rows.push_back(child);
    // The size comes from the number of rows, so it is right for any template without being passed
    // in.
    mapLength = static_cast<std::int32_t>(rows.size());
    items.assign(static_cast<std::size_t>(mapLength * mapLength), {});
    imgs.clear();
    for (int y = 0; y < mapLength; ++y) {
        engine::GameObject& row = *rows[static_cast<std::size_t>(y)];
        row.setName(std::to_string(y));
        const auto cells = row.children();
        // A row of the wrong length is logged but not fatal: surplus cells are ignored, and
        // missing ones stay null in `items`, which is why users of item() test for null.
        if (static_cast<int>(cells.size()) != mapLength)
            engine::log().error("摸黑校位: row {} of the board has {} cells, not {}", y, cells.size(), mapLength);
        for (int x = 0; x < mapLength && x < static_cast<int>(cells.size()); ++x) {
            engine::GameObject& cell = *cells[static_cast<std::size_t>(x)];
            cell.setName(std::to_string(x));
            auto* slot = cell.getComponent<ItemControy>();
            if (!slot) slot = &cell.addComponent<ItemControy>();
            slot->coordinateX = x;
            slot->coordinateY = y;
            items[static_cast<std::size_t>(y * mapLength + x)].reset(slot);
            // A cell must hold exactly one child, a tile. Otherwise it stays in `items` but adds
            // nothing to `imgs`, so `imgs` can be shorter than n × n and its index is no cell
            // number.
            ImgControy* tile = cell.childCount() == 1 ? cell.child(0).getComponent<ImgControy>() : nullptr;
            if (!tile) {
                engine::log().error("摸黑校位: cell {}_{} of the board holds no single tile", x, y);
                continue;
            }
            tile->coordinateX = x;
            tile->coordinateY = y;
            slot->tile.reset(tile);
            tile->gameObject().setName(std::to_string(x) + "_" + std::to_string(y));
            imgs.emplace_back(*tile);
        }
    }
    // Measured between two real cells, so any scaling above the board is included. A 1 × 1 board
    // has no neighbour to measure and keeps 0.
    if (ItemControy* a = item(0, 0); a && mapLength > 1)
        if (ItemControy* b = item(1, 0)) dic = (b->gameObject().position() - a->gameObject().position()).length();
}

// mapLength is known only after awake. Passing it as the count per colour gives n colours of n
// tiles, just enough for every row to be one colour.
void MapControy::start() { InitColor(mapLength); }

// Each attempt colours the tiles first, because IsPass reads the colour numbers from the tiles
// themselves. After 1000 solved deals the last one stays.
void MapControy::InitColor(int colorNumber) {
    engine::Random& random = world().random();
    const auto pick = [&random](int size) { return random.range(0, size); };
    // A solved deal comes once in millions; a board too small to deal
    // otherwise (1 × 1) keeps its one deal.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::vector<int> colours = DealColours(static_cast<int>(imgs.size()), colorNumber, pick);
        for (std::size_t i = 0; i < imgs.size(); ++i)
            if (ImgControy* tile = imgs[i].get()) tile->SetColor(colours[i]);
        if (!IsPass()) break;
    }
    // SetColor has just shown the true colours, so a board that was hidden must be covered again.
    if (hidden_) ShowMTColor(true);
}

// The flag does more than record the look: PlaySwipe refuses contest swipes while it is false.
void MapControy::ShowMTColor(bool isShow) {
    hidden_ = isShow;
    for (const auto& ref : imgs)
        if (ImgControy* tile = ref.get()) isShow ? tile->SetMTColor() : tile->SetPDColor();
}

// Measuring in canvas units keeps the swipe threshold the same at any window size. Without a
// canvas or event system the window point is returned unchanged.
engine::Vec2 MapControy::canvasPoint(engine::Vec2 window) const {
    const auto* canvas = gameObject().getComponentInParent<engine::Canvas>();
    const auto* events = world().system<engine::EventSystem>();
    if (!canvas || !events) return window;
    return canvas->screenToCanvas(window, events->viewport());
}

void MapControy::onPointerDown(const engine::PointerEvent& e) { downPosition = canvasPoint(e.position); }

// The cell is looked up from the press, not the release, so a swipe may end outside the board.
// With movedistance 20, a release 19 units away does nothing.
void MapControy::onPointerUp(const engine::PointerEvent& e) {
    const engine::Vec2 down = std::exchange(downPosition, {});
    GameConfig::fx direction{};
    if (!ImgControy::SwipeOf(down, canvasPoint(e.position), static_cast<float>(movedistance), direction)) return;
    if (const std::optional<CellPos> cell = CellAt(down)) Swipe(*cell, direction);
}

// The cells stand still while tiles slide over them, so the cell pressed is
// the one the player aimed at, whichever tile was passing over it.
std::optional<CellPos> MapControy::CellAt(engine::Vec2 point) const {
    const auto* canvas = gameObject().getComponentInParent<engine::Canvas>();
    // Cell positions are world positions, while the point counts from the canvas centre, so the
    // canvas's own position is taken off first.
    const engine::Vec3 origin = canvas ? canvas->gameObject().position() : engine::Vec3{};
    for (int y = 0; y < mapLength; ++y)
        for (int x = 0; x < mapLength; ++x) {
            const ItemControy* cell = item(x, y);
            if (!cell) continue;
            const engine::Vec3 at = cell->gameObject().position() - origin;
            // Half a pitch each way makes the squares meet without gaps. With pitch 150 the cell
            // centred at x = -225 covers -300 to -150; a point exactly on the shared edge goes to
            // the cell scanned first, the left or upper one.
            if (std::abs(point.x - at.x) <= dic / 2 && std::abs(point.y - at.y) <= dic / 2) return CellPos{x, y};
        }
    return std::nullopt;
}

// The cell is queued rather than its tile, since earlier slides may put another tile there before
// this one's turn. The result tells the queue whether a slide began; a slide that did is closed by
// the Finished call in MoveOver.
void MapControy::Swipe(CellPos cell, GameConfig::fx nFX) {
    engine::Ref<MapControy> self(*this);
    moves_.Add([self, cell, nFX] {
        MapControy* map = self.get();
        return map && map->PlaySwipe(cell, nFX);
    });
}

// The checks run when the swipe's turn comes, not when it is made, because the board may have been
// passed or its colours shown while it waited.
bool MapControy::PlaySwipe(CellPos cell, GameConfig::fx nFX) {
    if (isOver) return false;
    if (GameConfig::nMS == GameConfig::ms::比赛 && !hidden_) {
        NotPanelAnima::Show(kBlindFirst);
        return false;
    }
    const ItemControy* slot = item(cell.x, cell.y);
    ImgControy* tile = slot ? slot->tile.get() : nullptr;
    return tile && MoveImag(*tile, nFX);
}

bool MapControy::MoveImag(ImgControy& nItem, GameConfig::fx nFX) {
    if (isOver) return false;
    // Queued swipes do not overlap; this guards against direct calls. A second slide would move
    // MovePosition while it still carries the first one's tiles.
    if (sliding_) {
        engine::log().debug("摸黑校位: a slide is already running; this one is refused");
        return false;
    }
    engine::GameObject* mover = MovePosition.get();
    auto* tweens = world().system<engine::Tweens>();
    if (!mover || !tweens) {
        engine::log().error("摸黑校位: the board has no MovePosition or the scene no tweens; nothing slides");
        return false;
    }
    // The mover must be placed before it takes any tiles, or the jump would carry them along. The
    // tiles then keep their world positions as they change parent.
    mover->setPosition(nItem.gameObject().position());
    const Slide slide{{nItem.coordinateX, nItem.coordinateY}, nFX};
    std::vector<engine::Ref<ImgControy>> moving;
    for (const auto& ref : imgs) {
        ImgControy* tile = ref.get();
        // The line is picked by stored coordinates, which stay at their starting values until
        // MoveOver.
        if (!tile || !Moves({tile->coordinateX, tile->coordinateY}, slide)) continue;
        tile->gameObject().setParent(mover, true);
        moving.push_back(ref);
    }
    // Only the mover is tweened, by one pitch, and its children follow. World y points up, so 上边
    // adds: with dic 150, a mover at y = 75 goes to 225.
    engine::Vec3 to = mover->position();
    switch (nFX) {
    case GameConfig::fx::左边: to.x -= dic; break;
    case GameConfig::fx::右边: to.x += dic; break;
    case GameConfig::fx::上边: to.y += dic; break;
    case GameConfig::fx::下边: to.y -= dic; break;
    }
    sliding_ = true;
    engine::Ref<MapControy> self(*this);
    // The callback holds references, not pointers, and checks them when it runs, since the board
    // or a tile may be gone by then.
    tweens->moveTo(*mover, to, kSlideSeconds).onComplete([self, moving = std::move(moving), nFX] {
        if (MapControy* map = self.get()) map->MoveOver(moving, nFX);
    });
    return true;
}

void MapControy::MoveOver(const std::vector<engine::Ref<ImgControy>>& moveImgs, GameConfig::fx nFX) {
    for (const auto& ref : moveImgs) {
        ImgControy* tile = ref.get();
        if (!tile) continue;
        // Each target follows from the tile's own old coordinates, so the order of the loop does
        // not matter. On a 4 × 4 board sliding left, x = 2 goes to 1, and x = 0, which slid off
        // the edge, wraps to 3.
        const CellPos to = Destination(mapLength, {tile->coordinateX, tile->coordinateY}, nFX);
        if (ItemControy* cell = item(to.x, to.y)) tile->SetTarget(*cell);
    }
    // Must be cleared before Finished below, or MoveImag would refuse the next swipe. The pass
    // test needs every tile laid first, because an empty cell reads as kUncoloured. A contest
    // board is not judged here.
    sliding_ = false;
    if (GameConfig::nMS == GameConfig::ms::试炼 && !isOver && IsPass())
        if (GameControy* game = GameControy::nInstace.get()) game->GamePass();
    moves_.Finished();  // the next swipe made meanwhile (refused once the board is passed)
}

// Read during a slide, the cells of the moving line come out as kUncoloured, so the result is a
// full board only when nothing slides.
Board MapControy::ReadBoard() const {
    Board board = Board::Empty(mapLength);
    for (int y = 0; y < mapLength; ++y)
        for (int x = 0; x < mapLength; ++x)
            if (const ItemControy* cell = item(x, y)) board.at({x, y}) = OnlyTileColour(*cell);
    return board;
}

// The quick path trusts `tile` only if it is still the sole child, because a tile that slides away
// does not clear the reference. In other cases the children are counted.
int MapControy::OnlyTileColour(const ItemControy& cell) {
    const engine::GameObject& slot = cell.gameObject();
    // The tile laid in last, when it is still the cell's one child (the usual case).
    if (const ImgControy* laid = cell.tile.get())
        if (slot.childCount() == 1 && &slot.child(0) == &laid->gameObject() && !laid->destroyed())
            return laid->colorIndex;
    const ImgControy* only = nullptr;
    int tiles = 0;
    for (std::size_t i = 0; i < slot.childCount(); ++i) {
        const engine::GameObject& child = slot.child(i);
        // A destroyed object may still be listed among the children, and counting it would make a
        // good cell look doubly filled.
        if (child.destroyed()) continue;
        if (const auto* tile = child.getComponent<ImgControy>()) only = tile, ++tiles;
    }
    return tiles == 1 ? only->colorIndex : kUncoloured;
}

// The namespace is needed: inside the class the plain name finds this member, which takes no
// board.
bool MapControy::IsPass() const { return mhxw::IsPass(ReadBoard()); }

// An empty function is dropped, as calling one would throw. Returning false tells the queue that
// no slide began, so it need not wait for Finished.
void MapControy::WhenStill(std::function<void()> action) {
    if (!action) return;
    moves_.Add([action = std::move(action)] {
        action();
        return false;
    });
}

}  // namespace mhxw

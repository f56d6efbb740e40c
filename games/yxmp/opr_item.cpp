/*
 * Keeps a piece's cell, number label, colour and screen position in step with the stage grids.
 * Init puts the piece in a cell; Move changes the shared stage data through MovePiece first and
 * then follows with its own indices and position; Show recolours from the target grid. A move that
 * lands on the piece's own target asks DataHandler for the finish test and hands a finished stage
 * to GameControl.
 */
#include "games/yxmp/opr_item.h"

#include "engine/core/game_object.h"
#include "games/yxmp/data_handler.h"
#include "games/yxmp/game_control.h"
#include "games/yxmp/stage_control.h"

namespace yxmp {

void OprItem::awake() {
    if (!image) image.reset(gameObject().getComponent<engine::Image>());
    if (!text && !gameObject().children().empty()) text.reset(gameObject().children().front()->getComponent<engine::Text>());
}

void OprItem::Init(int x, int y, int v) {
    xindex = x;
    yindex = y;
    value = v;
    Show();
}

void OprItem::Show() {
    // The number is written before the lookups, so the label is right even when the colour cannot
    // be worked out.
    if (engine::Text* t = text.get()) t->text = std::to_string(value);
    DataHandler* handler = DataHandler::Instance.get();
    StageControl* stage = StageControl::Instance.get();
    engine::Image* picture = image.get();
    if (!handler || !handler->data || !stage || !picture || !handler->data->maps.Contains(xindex, yindex)) return;
    switch (LookOf(handler->data->maps.at(xindex, yindex), value)) {
    case PieceLook::Right: picture->setColor(stage->RightColor); break;
    case PieceLook::Normal: picture->setColor(stage->NormalColor); break;
    case PieceLook::Error: picture->setColor(stage->ErrorColor); break;
    }
}

void OprItem::Move(int type) {
    if (type < 0 || type > 3) return;
    DataHandler* handler = DataHandler::Instance.get();
    StageControl* stage = StageControl::Instance.get();
    // A passed board stays as it was passed (moving off and back would pass it again).
    if (!handler || !handler->data || !stage || stage->passed) return;
    const auto direction = static_cast<Direction>(type);
    // The data moves first: on false neither the grids nor the object have changed, so the two
    // stay in agreement.
    if (!MovePiece(*handler->data, {xindex, yindex}, direction)) return;
    const Cell to = Neighbour({xindex, yindex}, direction);
    xindex = to.x;
    yindex = to.y;
    engine::Vec3 p = gameObject().localPosition();
    const auto w = static_cast<float>(stage->ItemWidth), h = static_cast<float>(stage->ItemHeight);
    // Rows count downwards while canvas y grows upwards: Up from [1, 2] to [1, 1] at pitch 100
    // adds 100 to y.
    switch (direction) {
    case Direction::Left: p.x -= w; break;
    case Direction::Right: p.x += w; break;
    case Direction::Up: p.y += h; break;
    case Direction::Down: p.y -= h; break;
    }
    gameObject().setLocalPosition(p);
    Show();
    // Only a move onto the piece's own target can finish the stage.
    if (handler->data->maps.at(xindex, yindex) == value && handler->CheckFinish())
        if (GameControl* game = GameControl::Instance.get()) game->PassHandle();
}

}  // namespace yxmp

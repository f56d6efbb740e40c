/*
 * Runs the sliding-tile board from start to solve. InitData sets the size, replaces the board
 * object, fills its tiles and drops waiting taps. Tap queues slides; each goes through MoveItem
 * and ends in MoveOver, which saves, judges and lets the next tap run. The tiles hold the state:
 * Numbers, SaveText and TileAt read it off the board's children, so no separate array has to be
 * kept in step.
 */
#include "games/szhrd/game_controy.h"

#include "ads/ads_control.h"
#include "analytics/call_umeng.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "games/szhrd/board_template.h"
#include "games/szhrd/data_controy.h"
#include "games/szhrd/game_over_controy.h"
#include "games/szhrd/item_controy.h"
#include "games/szhrd/szhrd_identity.h"
#include "games/szhrd/timer_controy.h"
#include "shell/play/member_action.h"

namespace szhrd {

engine::Ref<GameControy> GameControy::nInstace;

namespace detail_game {

constexpr const char* kPanelTween = "szhrd.BtnsPanel";

}  // namespace detail_game

void GameControy::awake() { nInstace.reset(this); }

// A destroyed child that is still listed is passed over, so a board on its way out is not taken
// for the new one.
engine::GameObject* GameControy::Board() const {
    const engine::GameObject* panel = ItemPanel.get();
    if (!panel) return nullptr;
    for (engine::GameObject* child : panel->children())
        if (!child->destroyed()) return child;
    return nullptr;
}

ItemControy* GameControy::TileAt(int position) const {
    const engine::GameObject* board = Board();
    const engine::GameObject* tile = board ? board->findChild(std::to_string(position)) : nullptr;
    return tile ? tile->getComponent<ItemControy>() : nullptr;
}

// Indexes by dicID, since slides make it differ from child order: a tile showing 7 at position 1
// gives numbers[0] = 7. A position no tile claims stays 0.
szhrd::Board GameControy::Numbers() const {
    const engine::GameObject* board = Board();
    if (!board) return {};
    szhrd::Board numbers(static_cast<std::size_t>(itemNumber), 0);
    for (const engine::GameObject* child : board->children()) {
        const ItemControy* tile = child->getComponent<ItemControy>();
        if (tile && tile->dicID >= 1 && tile->dicID <= itemNumber)
            numbers[static_cast<std::size_t>(tile->dicID - 1)] = tile->showID;
    }
    return numbers;
}

// A slide changes names and positions, not child order. If 5 slides from 8 into the empty 9 of a
// freshly dealt 3 × 3 board, the text ends in "5|9,-1|8".
std::string GameControy::SaveText() const {
    std::vector<SaveItem> items;
    items.reserve(static_cast<std::size_t>(itemNumber));
    if (const engine::GameObject* board = Board())
        for (const engine::GameObject* child : board->children())
            if (const ItemControy* tile = child->getComponent<ItemControy>()) items.push_back({tile->showID, tile->dicID});
    return WriteSave(items);
}

void GameControy::InitData(int numberGZ) {
    if (numberGZ < kMinSize || numberGZ > kMaxSize) {
        engine::log().error("数值华容道: there is no board of size {}", numberGZ);
        return;
    }
    TimerControy* timer = TimerControy::nInstace.get();
    if (timer) timer->StarTimer();
    // Set before BuildBoard and InitItem, because InitItem deals and looks up the save by
    // gzNumber. A refused size has already returned, leaving the running game untouched.
    gzNumber = numberGZ;
    itemNumber = numberGZ * numberGZ;
    judNumber = NeighbourOffsets(numberGZ);
    BuildBoard(numberGZ);
    dicPlayType = numberGZ;
    InitItem();
    isMove = false;
    taps_.Clear();  // taps on the old board, and its slide, ended with it
    // The label shows this board's clock from the start, not the last board's.
    if (timer) timer->ShowTimer(numberGZ);
    if (CallUmeng* umeng = CallUmeng::Instance.get()) umeng->LoadGameNumber(kGame.levelLabel(numberGZ));
}

void GameControy::BuildBoard(int n) {
    engine::GameObject* holder = gameObject().findChild(kTemplateHolder);
    if (engine::GameObject* old = Board()) {
        // Out of GZPanel at once, so the new board is its first child; any
        // slide on the old board ends with its tiles, silently.
        if (holder) old->setParent(holder);
        world().destroy(*old);
    }
    engine::GameObject* found = holder ? holder->findChild("Panel" + std::to_string(n)) : nullptr;
    const BoardTemplate* pattern = found ? found->getComponent<BoardTemplate>() : nullptr;
    if (!pattern || !ItemPanel) {
        engine::log().error("数值华容道: no template for the {} × {} board", n, n);
        return;
    }
    pattern->Instantiate(*ItemPanel);
    if (engine::GameObject* backgrounds = bgTry.get())
        for (engine::GameObject* bg : backgrounds->children()) bg->setActive(bg->name() == "bg" + std::to_string(n));
}

// For n = 3, a draw of 2, 1, 3, 4, 5, 6, 7, 8 has one inversion, so the last two swap to 8, 7,
// which makes two.
std::vector<int> GameControy::RandomNum() {
    return szhrd::RandomNum(gzNumber, [this](int count) { return world().random().range(0, count); });
}

void GameControy::InitItem() {
    engine::GameObject* board = Board();
    if (!board) return;
    const int n = gzNumber;
    // Dealt before the save is looked at, so the generator moves on even when a sound save
    // replaces the deal.
    const szhrd::Board dealt = Deal(n, [this](int count) { return world().random().range(0, count); });
    DataControy* data = DataControy::nInstace.get();
    TimerControy* timer = TimerControy::nInstace.get();
    std::optional<szhrd::Board> saved;
    const std::vector<std::string> items = data ? data->GetLeveData(n) : std::vector<std::string>{};
    if (!items.empty()) {
        std::string error;
        saved = ReadSave(items, n, error);
        if (!saved) {
            engine::log().warn("数值华容道: the saved {} × {} game ({}) is refused: {}; dealt afresh", n, n,
                               DataControy::Key(n), error);
            data->SetLeveData(n, "");
        }
    }
    // A fresh deal starts a fresh clock: time gathered on a board that is gone is not this board's.
    if (!saved && timer) timer->SetTimer(n, 0);
    const szhrd::Board& numbers = saved ? *saved : dealt;
    const engine::GameObject* imgs = Imgs.get();
    // Child k takes position k + 1, the cell the template put it at. On a fresh 3 × 3 deal child 8
    // gets −1 and becomes the hidden cell.
    for (std::size_t k = 0; k < board->childCount() && k < numbers.size(); ++k) {
        if (ItemControy* tile = board->child(k).getComponent<ItemControy>()) {
            tile->SetPosition(static_cast<int>(k) + 1);
            tile->Show(numbers[k], imgs);
        }
    }
}

// Tracks the empty cell in a local, so it must really start at n², where Deal leaves it. With n =
// 3 it makes 36 slides; from empty cell 4 the left step is dropped, as 4 begins a row, leaving 5,
// 1 and 7.
void GameControy::RandmFK() {
    const int n = gzNumber;
    int empty = itemNumber;
    for (int step = 0; step < 4 * itemNumber && n > 0; ++step) {
        std::vector<int> choices;
        for (int offset : NeighbourOffsets(n)) {
            if (offset == -1 && (empty - 1) % n == 0) continue;
            if (offset == +1 && empty % n == 0) continue;
            const int p = empty + offset;
            if (p >= 1 && p <= itemNumber) choices.push_back(p);
        }
        const int chosen = choices[static_cast<std::size_t>(world().random().range(0, static_cast<int>(choices.size())))];
        MoveItem(chosen, true);
        empty = chosen;
    }
}

// Captures the tile, not its position: earlier slides may move it before its turn, so dicID is
// read then. The result tells the queue whether a slide is still running.
void GameControy::Tap(ItemControy& tile) {
    engine::Ref<ItemControy> tapped(tile);
    engine::Ref<GameControy> self(*this);
    taps_.Add([self, tapped] {
        GameControy* game = self.get();
        const ItemControy* t = tapped.get();
        return game && t && t->dicID != -1 && game->MoveItem(t->dicID, false);
    });
}

bool GameControy::MoveItem(int dicID, bool isInit) {
    ItemControy* tile = TileAt(dicID);
    if (!tile) return false;
    // On a 4 × 4 board with the hole at 16, tile 15 finds 14 taken, then 16 empty, so target is
    // 16. Tile 1 gets 0 and nothing moves.
    const int target = EmptyNeighbour(gzNumber, dicID, [this](int p) {
        const ItemControy* other = TileAt(p);
        return other && other->showID == kEmpty;
    });
    if (target == 0) return false;
    ItemControy* hole = TileAt(target);
    engine::GameObject& tileObject = tile->gameObject();
    engine::GameObject& holeObject = hole->gameObject();
    const engine::Vec3 from = tileObject.localPosition(), to = holeObject.localPosition();
    bool runsOn = false;
    if (isInit) {
        tileObject.setLocalPosition(to);
    } else if (auto* tweens = world().system<engine::Tweens>()) {
        isMove = true;
        // The slide belongs to the tile: when the board is replaced meanwhile it
        // ends with it, silently, and never saves or judges the new board.
        tweens->moveLocalTo(tileObject, to, kSlideSeconds)
            .ease(engine::Ease::Linear)
            .onComplete(play::MemberAction(*this, &GameControy::MoveOver));
        runsOn = true;
    } else {
        tileObject.setLocalPosition(to);
    }
    holeObject.setLocalPosition(from);
    // The tile counts as moved from here, even while its picture slides. Both objects must be
    // fetched beforehand: between these two calls they share one name, so a lookup would be
    // ambiguous.
    tile->SetPosition(target);
    hole->SetPosition(dicID);
    if (!isInit && !runsOn) MoveOver();  // no tweens: the slide is over at once
    return runsOn;
}

void GameControy::MoveOver() {
    isMove = false;
    // Saved before judging: JudOver empties the save of a solved board, and the reverse order
    // would write the finished board back.
    if (DataControy* data = DataControy::nInstace.get()) data->SetLeveData(gzNumber, SaveText());
    JudOver();
    taps_.Finished();  // the next tap made meanwhile, if any (none after a solve)
}

void GameControy::JudOver() {
    const szhrd::Board numbers = Numbers();
    if (numbers.empty() || !IsSolved(numbers)) return;
    taps_.Clear();  // a solved board takes no more slides
    const int n = gzNumber;
    TimerControy* timer = TimerControy::nInstace.get();
    int seconds = 0;
    if (timer) {
        timer->StopTimer();
        seconds = timer->GetTimer(n);
        timer->judMinTame(n);
        timer->SetTimer(n, 0);
    }
    if (DataControy* data = DataControy::nInstace.get()) data->SetLeveData(n, "");
    if (GameOverControy* over = GameOverControy::nInstace.get()) {
        over->dicTime = seconds;
        over->ShowGameOver(true);
    }
    if (AdsControl* ads = AdsControl::Instance.get()) ads->ShowAdvert(10 * n - 20, {});
}

void GameControy::Restart() {
    if (gzNumber >= kMinSize && gzNumber <= kMaxSize) {
        // Save and clock are wiped first, or InitItem would load the same game again. Before any
        // start gzNumber is 0, so the wipe is skipped and dicPlayType starts size 3.
        if (TimerControy* timer = TimerControy::nInstace.get()) timer->SetTimer(gzNumber, 0);
        if (DataControy* data = DataControy::nInstace.get()) data->SetLeveData(gzNumber, "");
    }
    InitData(dicPlayType);
}

void GameControy::ShowBtnPanel(bool isShow) {
    engine::GameObject* panel = BtnsPanel.get();
    auto* tweens = world().system<engine::Tweens>();
    if (!panel || !tweens) return;
    // Ends a slide still running, so opening and closing in quick succession leave one tween
    // moving the panel.
    tweens->kill(detail_game::kPanelTween);
    if (engine::GameObject* close = panel->findChild("CloseBtn")) close->setActive(Board() != nullptr);
    tweens->moveLocalTo(*panel, {0, isShow ? -300.0f : 3000.0f, 0}, kPanelSeconds)
        .ease(engine::Ease::Linear)
        .id(detail_game::kPanelTween);
}

}  // namespace szhrd

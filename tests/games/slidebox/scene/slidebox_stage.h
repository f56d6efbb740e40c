#pragma once
// Stage for the scene tests of 方块迷途: the real program headless, started
// in scene 9, with helpers to reach the scene's services, pick a level from
// the list, tap squares by their cell and wait until the board is at rest.
#include "engine/di/scene_context.h"
#include "engine/runtime/locate.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "games/slidebox/core/async_processor.h"
#include "games/slidebox/field/game_field_manager.h"
#include "games/slidebox/field/level_manager.h"
#include "games/slidebox/game/game_controller.h"
#include "games/slidebox/menu/menu_handler.h"
#include "games/slidebox/moves/square_collision_detector.h"
#include "games/slidebox/prefs/prefs_center.h"
#include "games/slidebox/steps/step_manager.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace slidebox_scene_testing {

inline const std::string kLevelButtons = "Canvas/PanelChooseLevel/ListArea/ScrollView/Content/Btns Holder/";
inline const std::string kInGame = "Canvas/PanelInGame/";
inline const std::string kLevelComplete = "Canvas/PanelLevelComplete/";

// Where every active square stands, its colour and its arrow.
struct SquarePose {
    std::string name;
    float x = 0, y = 0;
    engine::Color color;
    int direction = 0;
};

inline bool SamePose(const SquarePose& a, const SquarePose& b) {
    auto near = [](float p, float q) { return std::fabs(p - q) < 1e-3f; };
    return a.name == b.name && near(a.x, b.x) && near(a.y, b.y) && near(a.color.r, b.color.r) &&
           near(a.color.g, b.color.g) && near(a.color.b, b.color.b) && a.direction == b.direction;
}

class SlideboxStage {
public:
    SlideboxStage() : SlideboxStage([](ProgramOptions&) {}) {}
    // With options of its own (a copied resource folder, say).
    explicit SlideboxStage(const std::function<void(ProgramOptions&)>& tweak)
        : app([&tweak](ProgramOptions& o) {
              o.scene = 9;
              tweak(o);
          }) {
        app.frames(2);
    }

    engine::World& world() { return app.world(); }

    // The scene's container; fails the test when the scene has none.
    engine::di::Container* container() {
        engine::GameObject* object = world().find("SceneContext");
        auto* context = object ? object->getComponent<engine::di::SceneContext>() : nullptr;
        if (!context || !context->started()) {
            ADD_FAILURE() << "scene 9 has no started container";
            return nullptr;
        }
        return &context->container();
    }
    template <class T>
    T& service() {
        return container()->Resolve<T>();
    }

    static std::string LevelButton(int level) {
        return kLevelButtons + (level == 1 ? std::string("BtnLevel") : "BtnLevel" + std::to_string(level - 1));
    }

    // Scrolls the level list until the level's button lies between the
    // list's top and bottom markers.
    bool ScrollToLevel(int level) {
        auto& menu = service<slidebox::MenuHandler>().scSettings();
        engine::GameObject* button = world().find(LevelButton(level));
        auto* scroll = menu.scrollView ? menu.scrollView->gameObject().getComponent<engine::ScrollRect>() : nullptr;
        if (!button || !scroll || !menu.dotUp || !menu.dotDown) return false;
        const engine::Rect& viewport = app.program().runtime().viewport();
        // From the top to the very bottom (step 41 checks the last position).
        for (int step = 0; step <= 41; ++step) {
            auto at = engine::screenCenterOf(world(), viewport, *button);
            auto top = engine::screenCenterOf(world(), viewport, menu.dotUp->gameObject());
            auto bottom = engine::screenCenterOf(world(), viewport, menu.dotDown->gameObject());
            const float margin = viewport.h * 0.04f;  // the last row, scrolled fully, lies 41 px from the bottom
            if (at && top && bottom && at->y > top->y + margin && at->y < bottom->y - margin) return true;
            if (step == 41) break;
            scroll->setVerticalNormalizedPosition(1 - step / 40.0f);
            app.frames(1);
        }
        return false;
    }

    // Taps the level's button and waits through the level title.
    bool OpenLevel(int level) {
        if (!ScrollToLevel(level)) {
            ADD_FAILURE() << "the button of level " << level << " cannot be scrolled into view";
            return false;
        }
        if (!app.tap(LevelButton(level))) return false;
        for (int i = 0; i < 150 && service<slidebox::MenuHandler>().CurrState != slidebox::MenuStates::InGame; ++i)
            app.frames(1);
        return service<slidebox::MenuHandler>().CurrState == slidebox::MenuStates::InGame;
    }

    bool AnySquareMoving() {
        for (auto* s : service<slidebox::GameFieldManager>().Squares())
            if (s->IsActive() && s->State == slidebox::Square::States::Moving) return true;
        return false;
    }
    // Frames until every square rests and the board's timed effects (colour
    // fades, a teleport's push, a star's glow) have run out, as a player
    // would see the board settle before the next tap.
    void Settle() {
        auto& async = service<slidebox::AsyncProcessor>();
        for (int calm = 0, i = 0; calm < 2 && i < 300; ++i) {
            app.frames(1);
            calm = AnySquareMoving() || async.runningRoutines() > 0 ? 0 : calm + 1;
        }
    }

    // The active square standing on the grid cell (row 0 = top row), or null.
    slidebox::Square* SquareAt(int row, int column) {
        auto& field = service<slidebox::GameFieldManager>();
        const int columns = field.GridDimension().second;
        const auto& cells = field.ActiveCells();
        const std::size_t index = static_cast<std::size_t>(row * columns + column);
        if (index >= cells.size()) return nullptr;
        const engine::Vec3 at = cells[index]->Pos();
        for (auto* s : field.Squares())
            if (s->IsActive() && std::fabs(s->Pos().x - at.x) < 1e-3f && std::fabs(s->Pos().y - at.y) < 1e-3f)
                return s;
        return nullptr;
    }

    // Taps the square on that cell on screen and waits until the board rests.
    bool TapSquare(int row, int column) {
        slidebox::Square* square = SquareAt(row, column);
        if (!square) {
            ADD_FAILURE() << "no square at row " << row << ", column " << column;
            return false;
        }
        if (!app.tap("GameField/SquaresHolder/" + square->Name())) return false;
        Settle();
        return true;
    }

    // A press and its release at a window point, both reaching the game in
    // the next frame (a quick click), which is not stepped.
    void QueueQuickTap(engine::Vec2 windowPoint) {
        auto& events = app.program().runtime().events();
        for (auto kind : {engine::InputEvent::Kind::PointerDown, engine::InputEvent::Kind::PointerUp}) {
            engine::InputEvent e;
            e.kind = kind;
            e.pos = windowPoint;
            events.queue(e);
        }
    }

    std::vector<SquarePose> Poses() {
        std::vector<SquarePose> poses;
        for (auto* s : service<slidebox::GameFieldManager>().Squares())
            if (s->IsActive())
                poses.push_back({s->Name(), s->Pos().x, s->Pos().y, s->Color(), static_cast<int>(s->GetDirection())});
        return poses;
    }

    // Waits for the level-complete screen, closing an interstitial or the
    // rating prompt on the way; true once the screen's buttons show.
    bool WaitForLevelComplete(bool* sawInterstitial = nullptr, bool* sawRatePrompt = nullptr) {
        for (int i = 0; i < 400; ++i) {
            app.frames(1);
            if (world().find("AdOverlay")) {
                if (sawInterstitial) *sawInterstitial = true;
                if (app.active("AdOverlay/CloseBtn")) app.tap("AdOverlay/CloseBtn");
                continue;
            }
            if (app.active("Canvas/PanelRate")) {
                if (sawRatePrompt) *sawRatePrompt = true;
                app.tap("Canvas/PanelRate/BtnRateLater");
                continue;
            }
            if (app.active(kLevelComplete + "ObjectsHolder/BtnSelectLevel")) return true;
        }
        return false;
    }

    testing_support::TestApp app;
};

}  // namespace slidebox_scene_testing

#pragma once
// A small board world for the field, movement and step-history tests: the
// engine's tweens and 2D physics stepping real frames, the real templates,
// pools, level loading, square manager and step manager wired as the scene
// wires them, and level files written to a temporary resource folder.
//
// Boards are written as rows of tokens, one a cell:
//   .  empty cell          #   blocked cell
//   R> G< B^ Yv  a square of colour R/G/B/Y with its arrow (> right, < left, ^ up, v down)
//   r g b y  a star of that colour
//   D^ (etc.)  a direction changer     Cg (etc.)  a colour changer to that colour
//   T1 T2  a teleport of pair 1 or 2
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/res/resources.h"
#include "engine/store/settings_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "games/slidebox/audio/audio_player.h"
#include "games/slidebox/core/async_processor.h"
#include "games/slidebox/core/signals.h"
#include "games/slidebox/field/extension_methods.h"
#include "games/slidebox/field/game_field_manager.h"
#include "games/slidebox/field/level_manager.h"
#include "games/slidebox/field/templates.h"
#include "games/slidebox/field/tools.h"
#include "games/slidebox/moves/square_manager.h"
#include "games/slidebox/steps/step_manager.h"
#include "shell/data/progress_store.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace slidebox_board_test {

namespace fs = std::filesystem;
using slidebox::Direction;

inline engine::Color ColourOf(char letter) {
    switch (letter) {
        case 'r': case 'R': return {1, 0, 0, 1};
        case 'g': case 'G': return {0, 1, 0, 1};
        case 'b': case 'B': return {0, 0, 1, 1};
        case 'y': case 'Y': return {1, 1, 0, 1};
    }
    return {0, 0, 0, 1};
}
inline char LetterOf(engine::Color c) {
    for (char l : std::string("RGBY"))
        if (slidebox::ExtensionMethods::CompareRGB(c, ColourOf(l))) return l;
    return '?';
}
inline const engine::Color kTeleport1{0.5f, 0, 1, 1}, kTeleportPressed1{0.8f, 0.6f, 1, 1};
inline const engine::Color kTeleport2{1, 0.5f, 0, 1}, kTeleportPressed2{1, 0.8f, 0.5f, 1};

inline int ArrowValue(char arrow) {
    switch (arrow) {
        case '>': return 0;
        case '<': return 1;
        case '^': return 2;
        case 'v': return 3;
    }
    return 0;
}
inline char ArrowOf(Direction d) { return ">^<v"[d == Direction::Right ? 0 : d == Direction::Up ? 1 : d == Direction::Left ? 2 : 3]; }

inline std::vector<std::string> Tokens(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

inline std::string ColourJson(engine::Color c) {
    std::ostringstream o;
    o << "{\"r\":" << c.r << ",\"g\":" << c.g << ",\"b\":" << c.b << ",\"a\":" << c.a << "}";
    return o.str();
}

// The level file text for a board.
inline std::string LevelJson(int levelNumber, const std::vector<std::string>& rows, float scale = 1) {
    std::ostringstream o;
    const std::size_t columns = rows.empty() ? 0 : Tokens(rows[0]).size();
    o << "{\"levelNumber\":" << levelNumber << ",\"cellsSize\":{\"x\":" << rows.size() << ",\"y\":" << columns
      << "},\"scaleCoeff\":" << scale << ",\"levelSqs\":[";
    bool first = true;
    for (const std::string& row : rows)
        for (const std::string& t : Tokens(row)) {
            o << (first ? "" : ",");
            first = false;
            int block = 4, direction = 0, cellType = 0;
            engine::Color colour{0, 0, 0, 0};
            if (t == "#") cellType = 1;
            else if (t == ".") {
            } else if (t[0] == 'T') block = 2, colour = t == "T1" ? kTeleport1 : kTeleport2;
            else if (t[0] == 'D') block = 0, direction = ArrowValue(t[1]), colour = {1, 1, 1, 1};
            else if (t[0] == 'C') block = 3, colour = ColourOf(t[1]);
            else if (std::isupper(static_cast<unsigned char>(t[0]))) block = 5, colour = ColourOf(t[0]), direction = ArrowValue(t[1]);
            else block = 1, colour = ColourOf(t[0]);
            o << "{\"block\":" << block << ",\"color\":" << ColourJson(colour) << ",\"direction\":" << direction
              << ",\"cellType\":" << cellType << "}";
        }
    o << "]}";
    return o.str();
}

struct PoolSizes {
    int cells = 30, squares = 6, dirChangers = 3, stars = 6, teleports = 4, colorChangers = 3;
};

class BoardWorld {
public:
    static constexpr float kFrame = 1.0f / 32;

    BoardWorld() {
        world.addSystem(std::make_unique<engine::Tweens>());
        world.addSystem(std::make_unique<engine::Physics2D>());
        world.addSystem(std::make_unique<engine::Resources>(dir_.path()));
        world.addSystem(std::make_unique<engine::Audio>(false));
        world.addSystem(std::make_unique<ProgressStoreBinding>(store));
        engine::GameObject& cam = world.createObject("Main Camera");
        cam.setLocalPosition({0, 0, -10});
        cam.addComponent<engine::Camera>().orthographicSize = 5;
        engine::Canvas& canvas = engine::createCanvas(world, "Canvas");
        topBar = &world.createObject("TopBar", &canvas.gameObject());
        engine::placeRect(*topBar, {0, 560}, {720, 160});
        engine::GameObject& processor = world.createObject("AsyncProcessor");
        async = &processor.addComponent<slidebox::AsyncProcessor>();
        source = &processor.addComponent<engine::AudioSource>();
        slidebox::SetBoardTemplates(fieldSettings);
        fieldSettings.cellGap = 0.1f;
        squareSettings = {0.125f, 0.4f, 0.25f, 0.125f};
        levelSettings.restartFlashTime = 0.25f;
        levelSettings.waitCompleteFireTime = 0.25f;
        levelSettings.editorSettings = {kTeleport1, kTeleportPressed1, kTeleport2, kTeleportPressed2};
        levelSettings.auLvlComplete.Sound = engine::AudioClip::silent("solved", 0.5f);
        levelSettings.auLvlComplete.Volume = 0.8f;
    }
    ~BoardWorld() {
        if (squares) squares->Dispose();
        if (levels) levels->Dispose();
        if (steps) steps->Dispose();
    }

    void WriteLevel(const std::string& file, const std::string& text) {
        fs::create_directories(dir_.path() / "Levels");
        std::ofstream(dir_.path() / "Levels" / file) << text;
    }

    // Creates and starts the services as the scene does, with the level files written so far.
    void Start(PoolSizes pools = {}) {
        slidebox::GameFieldManager::Settings f = fieldSettings;
        f.cellsQTY = pools.cells;
        f.squaresQTY = pools.squares;
        f.dirChangersQTY = pools.dirChangers;
        f.starsQTY = pools.stars;
        f.teleportsQTY = pools.teleports;
        f.colorChangersQTY = pools.colorChangers;
        audio = std::make_unique<slidebox::AudioPlayer>(slidebox::AudioPlayer::SceneObjSettings{source});
        field = std::make_unique<slidebox::GameFieldManager>(slidebox::GameFieldManager::SceneObjSettings{topBar}, f);
        squares = std::make_unique<slidebox::SquareManager>(
            squareSettings, *field, *async, slidebox::StarHoverSignal::Trigger(starHover),
            slidebox::StarUnHoverSignal::Trigger(starUnHover), transparent,
            slidebox::MakeStepSignal::Trigger(makeStep), *audio);
        levels = std::make_unique<slidebox::LevelManager>(*field, starHover, starUnHover,
                                                          slidebox::CompleteLevelSignal::Trigger(complete), *async,
                                                          levelSettings, *audio);
        steps = std::make_unique<slidebox::StepManager>(*field, makeStep, returnStep, squareSettings, *squares);
        field->Initialize();
        squares->Initialize();
        levels->Initialize();
        steps->Initialize();
        complete.Subscribe([this] { ++completions; });
        makeStep.Subscribe([this] { ++stepsRecorded; });
    }

    // Writes one level, starts, loads it and lets the physics see it.
    void Play(const std::vector<std::string>& rows, PoolSizes pools = {}) {
        WriteLevel("level1.json", LevelJson(1, rows));
        Start(pools);
        levels->LoadLevel(1);
        frames(1);
    }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.step(kFrame);
            world.endFrame();
        }
    }
    // Long enough for a step, a teleport and the push out of it to end.
    void settle() { frames(32); }

    // The square standing at (row, column) of the grid, or null.
    slidebox::Square* SquareAt(int row, int column) const {
        const auto [rows, columns] = field->GridDimension();
        if (row >= rows || column >= columns) return nullptr;
        const slidebox::Cell* cell = field->ActiveCells()[static_cast<std::size_t>(row) * columns + column];
        for (slidebox::Square* s : field->Squares())
            if (s->IsActive() && slidebox::Tools::IsVectors2DEqual(s->Pos().xy(), cell->Pos().xy())) return s;
        return nullptr;
    }
    void Tap(int row, int column) {
        slidebox::Square* s = SquareAt(row, column);
        ASSERT_NE(s, nullptr) << "no square at " << row << "," << column;
        squares->Move(*s);
    }
    // The squares as board rows ("." where none stands).
    std::vector<std::string> Layout() const {
        std::vector<std::string> rows;
        const auto [r, c] = field->GridDimension();
        for (int i = 0; i < r; ++i) {
            std::string row;
            for (int j = 0; j < c; ++j) {
                const slidebox::Square* s = SquareAt(i, j);
                if (j) row += ' ';
                if (s) {
                    row += LetterOf(s->Color());
                    row += ArrowOf(s->GetDirection());
                } else {
                    row += '.';
                }
            }
            rows.push_back(row);
        }
        return rows;
    }

    engine::SettingsStore store;  // before the world: its binding is a system of the world
    engine::World world;
    engine::GameObject* topBar = nullptr;
    slidebox::AsyncProcessor* async = nullptr;
    engine::AudioSource* source = nullptr;
    slidebox::GameFieldManager::Settings fieldSettings;  // the board's builders and materials; Start sets the pools
    slidebox::SquareManager::Settings squareSettings;
    slidebox::LevelManager::Settings levelSettings;

    slidebox::StarHoverSignal starHover;
    slidebox::StarUnHoverSignal starUnHover;
    slidebox::CompleteLevelSignal complete;
    slidebox::SquaresTransparentSignal transparent;
    slidebox::MakeStepSignal makeStep;
    slidebox::ReturnStepSignal returnStep;

    std::unique_ptr<slidebox::AudioPlayer> audio;
    std::unique_ptr<slidebox::GameFieldManager> field;
    std::unique_ptr<slidebox::SquareManager> squares;
    std::unique_ptr<slidebox::LevelManager> levels;
    std::unique_ptr<slidebox::StepManager> steps;
    int completions = 0;
    int stepsRecorded = 0;

private:
    testing_support::TempDir dir_;  // the resource folder
};

}  // namespace slidebox_board_test

#pragma once
// The board: fixed pools of every kind of field object, the grid of the
// current level laid out from the pooled cells, and the geometric questions
// of the movement rules (next cell, object at a position, teleport partner).
#include "engine/core/game_object.h"
#include "engine/di/signal.h"
#include "games/slidebox/field/cell.h"
#include "games/slidebox/field/colored_objects.h"
#include "games/slidebox/field/material.h"
#include "games/slidebox/field/square.h"
#include "games/slidebox/field/teleport.h"
#include "games/slidebox/field/tools.h"

#include <memory>
#include <vector>

namespace slidebox {

class GameFieldManager : public engine::di::IInitializable {
public:
    struct Settings {
        // What the pools' objects are built by (see field/templates.h).
        ObjectBuilder squareBuilder;
        ObjectBuilder cellBuilder;
        ObjectBuilder dirChangerBuilder;
        ObjectBuilder starBuilder;
        ObjectBuilder teleportBuilder;
        ObjectBuilder colorChangerBuilder;
        std::int32_t cellsQTY = 0;
        std::int32_t squaresQTY = 0;
        std::int32_t dirChangersQTY = 0;
        std::int32_t starsQTY = 0;
        std::int32_t teleportsQTY = 0;
        std::int32_t colorChangersQTY = 0;
        float cellGap = 0;  // world units between neighbouring cells
        MaterialPtr emptyCellMat;
        MaterialPtr blockedCellMat;
    };
    struct SceneObjSettings {
        // The screen's top bar (a UI object); the grid is centred between it and the screen's bottom.
        engine::GameObject* topObj = nullptr;
    };

    GameFieldManager(const SceneObjSettings& sceneSettings, const Settings& settings);
    ~GameFieldManager() override;

    // Creates the pools under a new scene object "GameField", in the top bar's world.
    void Initialize() override;
    void GenerateCellsGrid(int rows, int columns, float scaleCoeff);
    // Every cell empty and hidden; every other pooled object hidden.
    void ResetAll();

    // The first inactive pooled object of the type; null when all are in use, and for Cell.
    FieldObject* GetFieldObj(FieldObjectTypes type) const;
    // The pooled object of the type wrapping that scene object; null for Cell.
    FieldObject* DefineFieldObj(const engine::GameObject* trans, FieldObjectTypes type) const;
    Square* DefineSquare(const engine::GameObject* trans) const;
    // Cell: the first active grid cell there; Teleport: the first active teleport there; else null.
    FieldObject* GetFieldObjOnPos(engine::Vec3 position, FieldObjectTypes type) const;
    Cell* CellOnPos(engine::Vec3 position) const;
    Teleport* TeleportOnPos(engine::Vec3 position) const;
    // The neighbouring active cell in that direction; null at the grid's edge
    // and when the neighbour is blocked.
    Cell* GetNextCell(Direction direction, const Cell* cellUnder) const;
    // The first other active teleport of exactly the same red, green and blue.
    Teleport* GetSecondTeleport(const Teleport* teleport1) const;
    // The direction from the square towards the teleport.
    Direction TeleportDirection(const FieldObject& teleport, const FieldObject& square) const;
    bool IsSameVertical(engine::Vec3 a, engine::Vec3 b) const;
    bool IsSameHorizontal(engine::Vec3 a, engine::Vec3 b) const;
    // Switches the box triggers of every active teleport of (wholly) that colour.
    void TeleportColliders(bool enabled, engine::Color colour) const;
    // The first pooled cell's width (0, logged, without cells).
    float CellSize() const;

    const std::vector<Square*>& Squares() const { return squares; }
    const std::vector<Cell*>& Cells() const { return cells; }
    const std::vector<DirectionChanger*>& DirChangers() const { return dirChangers; }
    const std::vector<Star*>& Stars() const { return stars; }
    const std::vector<Teleport*>& Teleports() const { return teleports; }
    const std::vector<ColorChanger*>& ColorChangers() const { return colorChangers; }
    const std::vector<Cell*>& ActiveCells() const { return activeCells; }
    float CellsDistance() const { return cellsDistance; }
    // (rows, columns) of the current grid.
    std::pair<int, int> GridDimension() const { return gridDimension; }
    engine::GameObject* GameField() const { return gameField.get(); }

private:
    // The pool's holder under `field`, holding `count` objects built by `build`.
    template <class T, class... Extra>
    engine::GameObject& MakePool(engine::GameObject& field, const char* holderName, const std::string& prefix,
                                 const ObjectBuilder& build, int count, std::vector<T*>& pool, Extra&&... extra);
    void CentreGrid();
    float GridCentreY(engine::World& world) const;

    SceneObjSettings sceneSettings;
    Settings settings;
    std::vector<std::unique_ptr<FieldObject>> owned;
    std::vector<Cell*> cells;
    std::vector<DirectionChanger*> dirChangers;
    std::vector<Star*> stars;
    std::vector<Teleport*> teleports;
    std::vector<ColorChanger*> colorChangers;
    std::vector<Square*> squares;
    std::vector<Cell*> activeCells;
    engine::Ref<engine::GameObject> gameField, genericCellsHolder, activeCellsHolder;
    std::pair<int, int> gridDimension{0, 0};
    float cellsDistance = 0;
};

}  // namespace slidebox

#include "games/slidebox/field/level_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "engine/tween/tweens.h"
#include "games/slidebox/field/constants.h"
#include "games/slidebox/field/extension_methods.h"
#include "games/slidebox/field/tools.h"

#include <algorithm>
#include <cmath>

namespace slidebox {

LevelManager::LevelManager(GameFieldManager& field, StarHoverSignal& starHover, StarUnHoverSignal& starUnHover,
                           CompleteLevelSignal::Trigger completeLevel, AsyncProcessor& async, const Settings& s,
                           AudioPlayer& player)
    : fieldManager(field),
      starHoverSignal(starHover),
      starUnHoverSignal(starUnHover),
      completeLevelTrigger(completeLevel),
      asyncProcessor(async),
      settings(s),
      audioPlayer(player) {}

LevelManager::~LevelManager() = default;

std::vector<LevelData> LevelManager::ReadLevels(engine::World& world) {
    std::vector<LevelData> levels;
    const auto* resources = world.system<engine::Resources>();
    if (!resources) {
        engine::log().error("There are no resources to read the levels from");
        return levels;
    }
    for (const std::string& name : resources->list(Constants::_levelsNoDash)) {
        const std::string path = std::string(Constants::_levelsNoDash).append("/").append(name);
        std::optional<std::string> text = resources->loadText(path);
        if (!text) {
            engine::log().error("Level file {} cannot be read", path);
            continue;
        }
        if (std::optional<LevelData> level = ParseLevelData(*text, path)) levels.push_back(std::move(*level));
    }
    std::stable_sort(levels.begin(), levels.end(),
                     [](const LevelData& a, const LevelData& b) { return a.levelNumber < b.levelNumber; });
    return levels;
}

void LevelManager::Initialize() {
    if (asyncProcessor) listLevelData = ReadLevels(asyncProcessor->world());
    levelsQty = static_cast<int>(listLevelData.size());
    hoverId = starHoverSignal.Subscribe([this] { ResponseStarHover(); });
    unHoverId = starUnHoverSignal.Subscribe([this] { ResponseStarUnHover(); });
}

void LevelManager::Dispose() {
    starHoverSignal.Unsubscribe(std::exchange(hoverId, 0));
    starUnHoverSignal.Unsubscribe(std::exchange(unHoverId, 0));
}

void LevelManager::LoadLevel(int levelNumber, float alphaOfObjs) {
    levelStars = 0;
    hoverStars = 0;
    fieldManager.ResetAll();
    listFieldObjs.clear();
    if (levelNumber <= 0 || levelNumber > static_cast<int>(listLevelData.size())) {
        engine::log().error("Level number {} doesn't exist", levelNumber);
        return;
    }
    const LevelData& data = listLevelData[static_cast<std::size_t>(levelNumber) - 1];
    fieldManager.GenerateCellsGrid(static_cast<int>(std::trunc(data.cellsSize.x)),
                                   static_cast<int>(std::trunc(data.cellsSize.y)), data.scaleCoeff);
    const std::vector<Cell*> cells = fieldManager.ActiveCells();
    if (data.levelSqs.size() < cells.size())
        engine::log().error("Level {} has {} entries for {} cells; the cells beyond them stay empty", levelNumber,
                            data.levelSqs.size(), cells.size());
    const std::size_t count = std::min(cells.size(), data.levelSqs.size());
    for (std::size_t i = 0; i < count; ++i) {
        const SquareBlocks& entry = data.levelSqs[i];
        FieldObject* object = PlaceEntry(*cells[i], entry, alphaOfObjs);
        if (!object) continue;
        if (entry.block == FieldObjectTypes::Star) ++levelStars;
        object->SetActive(true);
        object->SetPos2D(cells[i]->Pos().xy());
        listFieldObjs.push_back(object);
    }
    if (settings.isCheckLevel) CheckLevel();
}

FieldObject* LevelManager::PlaceEntry(Cell& cell, const SquareBlocks& entry, float alphaOfObjs) {
    FieldObject* object = nullptr;
    if (entry.block == FieldObjectTypes::Cell) {
        cell.SetType(entry.cellType);
        object = &cell;
    } else {
        object = fieldManager.GetFieldObj(entry.block);
    }
    if (!object) {
        engine::log().error("{} didn't initialize", EnumName(entry.block));
        return nullptr;
    }
    if (object == &cell) return object;
    if (auto* changer = dynamic_cast<DirectionChanger*>(object)) changer->SetDirection(entry.direction);
    if (auto* square = dynamic_cast<Square*>(object)) {
        ++square->PlacementSerial;
        square->State = Square::States::Idle;
        if (engine::GameObject* o = square->Trans())
            if (auto* tweens = o->world().system<engine::Tweens>()) {
                // A move or turn still running from the level before must not carry over.
                tweens->killAll(*o);
                if (engine::SpriteRenderer* arrow = square->SpriteRenDirection()) tweens->killAll(arrow->gameObject());
            }
        square->SetPos2D(cell.Pos().xy());
        square->CellUnder = fieldManager.CellOnPos(square->Pos());
        if (!square->CellUnder) engine::log().error("square.CellUnder is NULL");
        square->SetDirection(entry.direction);
        if (engine::SpriteRenderer* arrow = square->SpriteRenDirection())
            ExtensionMethods::ColorSetAlpha(*arrow, alphaOfObjs);
        square->StopFlashing();
    }
    if (auto* colored = dynamic_cast<ColoredObject*>(object))
        colored->SetColor(ExtensionMethods::RetungWithAlpha(entry.color, alphaOfObjs));
    if (auto* teleport = dynamic_cast<Teleport*>(object)) {
        // A level starts with every teleport reporting, even if an earlier
        // level ended while its pair was switched off.
        if (engine::BoxCollider2D* box = teleport->BoxColl()) box->setEnabled(true);
        const EditorSettings& e = settings.editorSettings;
        if (ExtensionMethods::ColorsEqual(entry.color, e.NormalTeleport1))
            teleport->SetColors(e.NormalTeleport1, e.PressedTeleport1);
        else if (ExtensionMethods::ColorsEqual(entry.color, e.NormalTeleport2))
            teleport->SetColors(e.NormalTeleport2, e.PressedTeleport2);
    }
    return object;
}

void LevelManager::CheckLevel() const {
    std::vector<const ColoredObject*> squares, stars;
    std::vector<const Teleport*> teleports;
    bool anyColorChanger = false;
    for (const FieldObject* o : listFieldObjs) {
        switch (o->FieldObjType()) {
            case FieldObjectTypes::PushedSquare: squares.push_back(static_cast<const ColoredObject*>(o)); break;
            case FieldObjectTypes::Star: stars.push_back(static_cast<const ColoredObject*>(o)); break;
            case FieldObjectTypes::Teleport: teleports.push_back(static_cast<const Teleport*>(o)); break;
            case FieldObjectTypes::ColorChanger: anyColorChanger = true; break;
            default: break;
        }
    }
    if (squares.size() != stars.size()) {
        engine::log().error("Quantity of pushed square isn't equal quantity of stars");
    } else if (!anyColorChanger) {
        std::size_t pairs = 0;
        for (const ColoredObject* square : squares)
            if (std::any_of(stars.begin(), stars.end(), [&](const ColoredObject* star) {
                    return ExtensionMethods::CompareRGB(square->Color(), star->Color());
                }))
                ++pairs;
        if (pairs != squares.size())
            engine::log().error("Can't find a star pair for square. Was finded only {} 'squares&star' pairs  ", pairs);
    }
    if (teleports.size() % 2 == 1) {
        engine::log().error("Teleport has no pair");
    } else if (!teleports.empty()) {
        std::size_t paired = 0;
        for (const Teleport* t : teleports)
            if (std::any_of(teleports.begin(), teleports.end(), [&](const Teleport* other) {
                    return other != t && ExtensionMethods::CompareRGB(other->Color(), t->Color());
                }))
                ++paired;
        if (paired != teleports.size())
            engine::log().error("Can't find a pair for teleport. Was finded only {} teleports pairs  ", paired / 2);
    }
}

void LevelManager::ResponseStarHover() {
    ++hoverStars;
    if (hoverStars < levelStars) return;
    audioPlayer.PlayOneShot(settings.auLvlComplete);
    if (asyncProcessor) asyncProcessor->startRoutine(FireCompleteAfterWait());
}

engine::Routine LevelManager::FireCompleteAfterWait() {
    co_await engine::WaitSeconds{settings.waitCompleteFireTime};
    if (hoverStars >= levelStars) completeLevelTrigger.Fire();
}

void LevelManager::ResponseStarUnHover() {
    if (hoverStars > 0) --hoverStars;
}

void LevelManager::TransparencyChanger(float alpha, float duration) {
    if (!asyncProcessor) return;
    AsyncProcessor& async = *asyncProcessor;
    const float d = duration / 1.2f;
    for (FieldObject* object : listFieldObjs) {
        if (auto* teleport = dynamic_cast<Teleport*>(object)) {
            teleport->ChangeTransparency(alpha, duration);
            continue;
        }
        auto* colored = dynamic_cast<ColoredObject*>(object);
        if (!colored) continue;
        if (engine::SpriteRenderer* sprite = colored->SpriteRen())
            async.startRoutine(Tools::ChangeColor(*sprite, sprite->color().withAlpha(alpha), d));
        if (auto* square = dynamic_cast<Square*>(object)) {
            square->StopFlashing();
            if (engine::SpriteRenderer* arrow = square->SpriteRenDirection())
                async.startRoutine(Tools::ChangeColor(*arrow, arrow->color().withAlpha(alpha), d));
        }
    }
    for (Cell* cell : fieldManager.ActiveCells())
        if (engine::MeshBox* mesh = cell->MeshRen())
            async.startRoutine(Tools::ChangeColor(*mesh, mesh->color().withAlpha(alpha), d));
}

void LevelManager::RestartLevel(int levelNumber) {
    TransparencyChanger(0, settings.restartFlashTime);
    if (asyncProcessor) asyncProcessor->startRoutine(ReloadAfterFade(levelNumber));
}

engine::Routine LevelManager::ReloadAfterFade(int levelNumber) {
    co_await engine::WaitSeconds{settings.restartFlashTime};
    LoadLevel(levelNumber, 0);
    TransparencyChanger(1, settings.restartFlashTime);
}

}  // namespace slidebox

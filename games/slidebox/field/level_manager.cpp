/*
 * Turns the level files into a vector of slots indexed by level number minus one, builds one level
 * at a time on the shared grid, and counts covered stars until the level is complete. Initialize
 * has to run before LoadLevel, since it fills the slots and subscribes the star handlers.
 * LoadLevel resets the star counts and the object list, which the handlers and the fade then work
 * from. Two steps are delayed by routines: the completion signal after the last star is covered,
 * and the reload in the middle of a restart.
 */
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

// The field manager, the signals and the audio player are kept as plain references and must
// outlive this object. The settings are copied, and the async processor is held in a Ref that is
// tested before use.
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

namespace {

engine::Color ToColor(const Rgba& c) { return {c.r, c.g, c.b, c.a}; }
Rgba ToRgba(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

// "3, 5-7": level numbers as runs, for one log line about several gaps.
std::string NumberRuns(const std::vector<int>& numbers) {
    std::string out;
    // Each pass writes one run: for {3, 5, 6, 7} the first has i = j = 0 and writes "3", the
    // second moves j from 1 to 3 and writes "5-7". Only neighbours are compared, so the numbers
    // must come in ascending order.
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        out += std::to_string(numbers[i]);
        if (j > i) out += "-" + std::to_string(numbers[j]);
        i = j + 1;
    }
    return out;
}

}  // namespace

std::vector<LevelSlot> LevelManager::ReadLevels(engine::World& world) {
    std::vector<LevelSlot> slots;
    const auto* resources = world.system<engine::Resources>();
    if (!resources) {
        engine::log().error("There are no resources to read the levels from");
        return slots;
    }
    // Grows the vector just far enough: files for levels 1 and 4 give four slots, with 2 and 3
    // left blank. The number must be at least 1, or the index would wrap. A later call may move
    // the slots, so a returned reference is good only until then.
    auto slotOf = [&slots](int number) -> LevelSlot& {
        if (slots.size() < static_cast<std::size_t>(number)) slots.resize(static_cast<std::size_t>(number));
        return slots[static_cast<std::size_t>(number) - 1];
    };
    for (const std::string& name : resources->list(Constants::_levelsNoDash)) {
        const std::string path = std::string(Constants::_levelsNoDash).append("/").append(name);
        const std::optional<int> number = LevelNumberOfName(name);
        if (!number) {
            engine::log().error("Level file {} has no level number (1..{}) at the end of its name; it is skipped", path,
                                kMaxLevelNumber);
            continue;
        }
        LevelSlot& slot = slotOf(*number);
        if (!slot.file.empty()) {
            engine::log().error("Level files {} and {} both name level {}; {} is skipped", slot.file, path, *number,
                                path);
            continue;
        }
        // Recorded before the read, so a file that fails still claims its number: a later file
        // with the same number is skipped, and the gap pass below leaves this slot's problem text
        // alone.
        slot.file = path;
        std::optional<std::string> text = resources->loadText(path);
        if (!text) {
            slot.problem = "its file " + path + " cannot be read";
            engine::log().error("Level file {} cannot be read; level {} is unavailable", path, *number);
            continue;
        }
        std::string damage;
        slot.data = ParseLevelData(*text, path, &damage);
        // ParseLevelData has already logged the damage; the text is kept so that LoadLevel can say
        // why the level is unavailable.
        if (!slot.data) {
            slot.problem = "its file " + path + " is damaged (" + damage + ")";
            continue;
        }
        if (slot.data->levelNumber != *number)
            engine::log().warn("Level file {} says levelNumber {}; it is level {}, the number of its name", path,
                               slot.data->levelNumber, *number);
    }
    // Gaps can only lie below the highest number found, because the vector ends there.
    std::vector<int> gaps;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].file.empty()) {
            slots[i].problem = "there is no level file for it";
            gaps.push_back(static_cast<int>(i) + 1);
        }
    if (!gaps.empty())
        engine::log().error("There is no level file for level {} in {}; shown as unavailable", NumberRuns(gaps),
                            Constants::_levelsNoDash);
    return slots;
}

bool LevelManager::IsLevelAvailable(int levelNumber) const { return Level(levelNumber) != nullptr; }

const LevelData* LevelManager::Level(int levelNumber) const {
    if (levelNumber <= 0 || levelNumber > static_cast<int>(listLevelData.size())) return nullptr;
    const LevelSlot& slot = listLevelData[static_cast<std::size_t>(levelNumber) - 1];
    // Points into listLevelData, so the pointer must not be kept across another Initialize, which
    // replaces the vector.
    return slot.data ? &*slot.data : nullptr;
}

void LevelManager::Initialize() {
    // Without the processor there is no world to read from; the list then stays as it was, at
    // first empty, and LoadLevel reports every number as nonexistent.
    if (asyncProcessor) listLevelData = ReadLevels(asyncProcessor->world());
    levelsQty = static_cast<int>(listLevelData.size());  // gaps included: they keep the numbers after them
    starHover = play::Subscription::To(starHoverSignal, [this] { ResponseStarHover(); });
    starUnHover = play::Subscription::To(starUnHoverSignal, [this] { ResponseStarUnHover(); });
}

// The handlers capture a bare `this`, so the subscriptions must end no later than the manager
// does.
void LevelManager::Dispose() {
    starHover.reset();
    starUnHover.reset();
}

void LevelManager::LoadLevel(int levelNumber, float alphaOfObjs) {
    // Cleared before the number is checked, so a failed load leaves no listed objects and both
    // star counts at zero.
    levelStars = 0;
    hoverStars = 0;
    fieldManager.ResetAll();
    listFieldObjs.clear();
    if (levelNumber <= 0 || levelNumber > static_cast<int>(listLevelData.size())) {
        engine::log().error("Level number {} doesn't exist", levelNumber);
        return;
    }
    const LevelSlot& slot = listLevelData[static_cast<std::size_t>(levelNumber) - 1];
    if (!slot.data) {
        engine::log().error("Level {} is unavailable: {}", levelNumber, slot.problem);
        return;
    }
    const LevelData& data = *slot.data;
    fieldManager.GenerateCellsGrid(data.rows, data.columns, static_cast<float>(data.scaleCoeff));
    const std::vector<Cell*> cells = fieldManager.ActiveCells();
    if (data.levelSqs.size() < cells.size())
        engine::log().error("Level {} has {} entries for {} cells; the cells beyond them stay empty", levelNumber,
                            data.levelSqs.size(), cells.size());
    // Entry i belongs to active cell i. With 25 cells and 20 entries, cells 20 to 24 get no
    // object; with 30 entries the last five are not used.
    const std::size_t count = std::min(cells.size(), data.levelSqs.size());
    for (std::size_t i = 0; i < count; ++i) {
        const SquareBlocks& entry = data.levelSqs[i];
        FieldObject* object = PlaceEntry(*cells[i], entry, alphaOfObjs);
        // PlaceEntry has logged the reason. Skipping before the star count keeps levelStars to
        // stars that are really on the board; one counted but not placed could never be covered.
        if (!object) continue;
        if (entry.block == FieldObjectTypes::Star) ++levelStars;
        object->SetActive(true);
        object->SetPos2D(cells[i]->Pos().xy());
        // The list can hold grid cells as well as objects from the field manager, so its readers
        // cast each element before using it.
        listFieldObjs.push_back(object);
    }
    if (settings.isCheckLevel) CheckLevel();
}

// Gets the object for one entry and sets it up by its dynamic type. A Cell entry uses the grid
// cell itself and only changes its type. The casts after that are independent of each other: a
// square goes through its own block and then through the coloured one, because Square derives from
// ColoredObject.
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
                // ChangeDirection puts its tween on the arrow object, so that one is ended
                // separately. The flash circle gets no such call, because Init builds its endless
                // pulse only once.
                if (engine::SpriteRenderer* arrow = square->SpriteRenDirection()) tweens->killAll(arrow->gameObject());
            }
        square->SetPos2D(cell.Pos().xy());
        // Looked up by the square's own position, so the square must be moved onto the cell first.
        square->CellUnder = fieldManager.CellOnPos(square->Pos());
        if (!square->CellUnder) engine::log().error("square.CellUnder is NULL");
        square->SetDirection(entry.direction);
        // The arrow has a renderer of its own and needs the starting alpha separately from the
        // body.
        if (engine::SpriteRenderer* arrow = square->SpriteRenDirection())
            ExtensionMethods::ColorSetAlpha(*arrow, alphaOfObjs);
        square->StopFlashing();
    }
    if (auto* colored = dynamic_cast<ColoredObject*>(object))
        colored->SetColor(ExtensionMethods::RetungWithAlpha(ToColor(entry.color), alphaOfObjs));
    if (auto* teleport = dynamic_cast<Teleport*>(object)) {
        // A level starts with every teleport reporting, even if an earlier
        // level ended while its pair was switched off.
        if (engine::BoxCollider2D* box = teleport->BoxColl()) box->setEnabled(true);
        const EditorSettings& e = settings.editorSettings;
        const engine::Color colour = ToColor(entry.color);
        // The level entry holds one colour, so the pressed colour is found by matching it against
        // the two normal ones. A colour that matches neither leaves the teleport with the colours
        // it had.
        if (ExtensionMethods::ColorsEqual(colour, e.NormalTeleport1))
            teleport->SetColors(e.NormalTeleport1, e.PressedTeleport1);
        else if (ExtensionMethods::ColorsEqual(colour, e.NormalTeleport2))
            teleport->SetColors(e.NormalTeleport2, e.PressedTeleport2);
    }
    return object;
}

// Reduces the placed objects to type and colour for the shared check. The colours are read back
// from the objects, not from the level entries, and an object that is neither coloured nor a
// teleport is passed with all components zero.
void LevelManager::CheckLevel() const {
    std::vector<PlacedObject> placed;
    placed.reserve(listFieldObjs.size());
    for (const FieldObject* o : listFieldObjs) {
        engine::Color colour{0, 0, 0, 0};
        if (auto* coloured = dynamic_cast<const ColoredObject*>(o)) colour = coloured->Color();
        else if (auto* teleport = dynamic_cast<const Teleport*>(o)) colour = teleport->Color();
        placed.push_back({o->FieldObjType(), ToRgba(colour)});
    }
    for (const std::string& message : CheckLevelObjects(placed)) engine::log().error("{}", message);
}

void LevelManager::ResponseStarHover() {
    ++hoverStars;
    if (!AllStarsCovered(hoverStars, levelStars)) return;
    audioPlayer.PlayOneShot(settings.auLvlComplete);
    if (asyncProcessor) asyncProcessor->startRoutine(FireCompleteAfterWait());
}

// Looks at the counts again after the wait. With three stars, the third hover starts this routine;
// if a square leaves its star during the wait, hoverStars drops to 2 and the signal is not fired.
engine::Routine LevelManager::FireCompleteAfterWait() {
    co_await engine::WaitSeconds{settings.waitCompleteFireTime};
    if (AllStarsCovered(hoverStars, levelStars)) completeLevelTrigger.Fire();
}

void LevelManager::ResponseStarUnHover() {
    // Stops at zero: an unhover that arrives after LoadLevel has cleared the count would otherwise
    // make it negative, and the new level would need one hover too many.
    if (hoverStars > 0) --hoverStars;
}

void LevelManager::TransparencyChanger(float alpha, float duration) {
    if (!asyncProcessor) return;
    AsyncProcessor& async = *asyncProcessor;
    // Shorter than `duration`, so that these fades are over when RestartLevel's wait of the full
    // length ends: 0.3 seconds gives 0.25.
    const float d = duration / 1.2f;
    for (FieldObject* object : listFieldObjs) {
        if (auto* teleport = dynamic_cast<Teleport*>(object)) {
            // A teleport runs its own fade and gets the full duration; `continue` keeps it out of
            // the sprite path below.
            teleport->ChangeTransparency(alpha, duration);
            continue;
        }
        auto* colored = dynamic_cast<ColoredObject*>(object);
        if (!colored) continue;
        if (engine::SpriteRenderer* sprite = colored->SpriteRen())
            async.startRoutine(Tools::ChangeColor(*sprite, sprite->color().withAlpha(alpha), d));
        if (auto* square = dynamic_cast<Square*>(object)) {
            // The flash circle takes no part in the fade, so it is hidden at once and does not
            // glow over a vanishing square.
            square->StopFlashing();
            if (engine::SpriteRenderer* arrow = square->SpriteRenDirection())
                async.startRoutine(Tools::ChangeColor(*arrow, arrow->color().withAlpha(alpha), d));
        }
    }
    // Grid cells are faded through their meshes, whether or not an entry put them in
    // listFieldObjs.
    for (Cell* cell : fieldManager.ActiveCells())
        if (engine::MeshBox* mesh = cell->MeshRen())
            async.startRoutine(Tools::ChangeColor(*mesh, mesh->color().withAlpha(alpha), d));
}

void LevelManager::RestartLevel(int levelNumber) {
    TransparencyChanger(0, settings.restartFlashTime);
    if (asyncProcessor) asyncProcessor->startRoutine(ReloadAfterFade(levelNumber));
}

// The wait lets the fade-out finish before LoadLevel clears the objects it works on. Loading with
// alpha 0 gives the second fade its starting point. With the default 0.3 seconds the two halves
// take about 0.6 together.
engine::Routine LevelManager::ReloadAfterFade(int levelNumber) {
    co_await engine::WaitSeconds{settings.restartFlashTime};
    LoadLevel(levelNumber, 0);
    TransparencyChanger(1, settings.restartFlashTime);
}

}  // namespace slidebox

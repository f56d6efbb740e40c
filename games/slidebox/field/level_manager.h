#pragma once
// The levels: every level file read once, each level under the number its
// file's name gives, a level placed on the grid when asked (and optionally
// checked), squares resting on stars of their colour counted until the level
// is solved, and the fade of a restart. A number with no readable file is a
// gap: it stays unavailable and no other level moves onto it.
#include "engine/di/signal.h"
#include "games/slidebox/audio/audio_clip_holder.h"
#include "games/slidebox/audio/audio_player.h"
#include "games/slidebox/core/async_processor.h"
#include "games/slidebox/core/signals.h"
#include "games/slidebox/field/editor_settings.h"
#include "games/slidebox/field/game_field_manager.h"
#include "games/slidebox/field/level_data.h"
#include "games/slidebox/rules.h"
#include "shell/play/subscription.h"

#include <optional>
#include <string>
#include <vector>

namespace slidebox {

// One level number of the "Levels" folder: its level, or why there is none.
struct LevelSlot {
    std::optional<LevelData> data;
    std::string file;     // the resource path it was read from ("Levels/Level07"), empty when there is no file
    std::string problem;  // why the level is unavailable
};

class LevelManager : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    struct Settings {
        float restartFlashTime = 0.3f;      // seconds of each half of a restart's fade
        float waitCompleteFireTime = 0.5f;  // seconds all stars stay covered before the level counts as solved
        EditorSettings editorSettings;
        bool isCheckLevel = false;          // check each loaded level and log what is wrong with it
        AudioClipHolder auLvlComplete;
    };

    LevelManager(GameFieldManager& fieldManager, StarHoverSignal& starHover, StarUnHoverSignal& starUnHover,
                 CompleteLevelSignal::Trigger completeLevel, AsyncProcessor& asyncProcessor, const Settings& settings,
                 AudioPlayer& audioPlayer);
    ~LevelManager() override;

    // Reads the level files; listens to the star signals.
    void Initialize() override;
    // Stops listening.
    void Dispose() override;

    // The highest level number read; the numbers below it without a level are gaps.
    int LevelsQty() const { return levelsQty; }
    // Whether level n was read and can be played.
    bool IsLevelAvailable(int levelNumber) const;
    // Level n, or null outside 1..LevelsQty and for a gap.
    const LevelData* Level(int levelNumber) const;
    void LoadLevel(int levelNumber) { LoadLevel(levelNumber, 1); }
    void LoadLevel(int levelNumber, float alphaOfObjs);
    void RestartLevel(int levelNumber);
    void TransparencyChanger(float alpha, float duration);

    void ResponseStarHover();
    void ResponseStarUnHover();

    const std::vector<LevelSlot>& ListLevelData() const { return listLevelData; }
    const std::vector<FieldObject*>& ListFieldObjs() const { return listFieldObjs; }
    int LevelStars() const { return levelStars; }
    int HoverStars() const { return hoverStars; }

    // Reads the level files of the resource folder "Levels" through `world`'s
    // resources: slot n - 1 is level n. Every file that is skipped, every gap
    // and every deviation of a file from the format is logged with its file.
    static std::vector<LevelSlot> ReadLevels(engine::World& world);

private:
    FieldObject* PlaceEntry(Cell& cell, const SquareBlocks& entry, float alphaOfObjs);
    void CheckLevel() const;
    engine::Routine FireCompleteAfterWait();
    engine::Routine ReloadAfterFade(int levelNumber);

    GameFieldManager& fieldManager;
    StarHoverSignal& starHoverSignal;
    StarUnHoverSignal& starUnHoverSignal;
    CompleteLevelSignal::Trigger completeLevelTrigger;
    engine::Ref<AsyncProcessor> asyncProcessor;
    Settings settings;
    AudioPlayer& audioPlayer;

    std::vector<LevelSlot> listLevelData;
    int levelsQty = 0;
    std::vector<FieldObject*> listFieldObjs;
    int levelStars = 0;
    int hoverStars = 0;
    play::Subscription starHover, starUnHover;
};

}  // namespace slidebox

#pragma once
// The levels: every level file read once and sorted, a level placed on the
// grid when asked (and optionally checked), squares resting on stars of their
// colour counted until the level is solved, and the fade of a restart.
#include "engine/di/signal.h"
#include "games/slidebox/audio/audio_clip_holder.h"
#include "games/slidebox/audio/audio_player.h"
#include "games/slidebox/core/async_processor.h"
#include "games/slidebox/core/signals.h"
#include "games/slidebox/field/editor_settings.h"
#include "games/slidebox/field/game_field_manager.h"
#include "games/slidebox/field/level_data.h"

#include <vector>

namespace slidebox {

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

    // Reads and sorts the level files; listens to the star signals.
    void Initialize() override;
    // Stops listening.
    void Dispose() override;

    int LevelsQty() const { return levelsQty; }
    void LoadLevel(int levelNumber) { LoadLevel(levelNumber, 1); }
    void LoadLevel(int levelNumber, float alphaOfObjs);
    void RestartLevel(int levelNumber);
    void TransparencyChanger(float alpha, float duration);

    void ResponseStarHover();
    void ResponseStarUnHover();

    const std::vector<LevelData>& ListLevelData() const { return listLevelData; }
    const std::vector<FieldObject*>& ListFieldObjs() const { return listFieldObjs; }
    int LevelStars() const { return levelStars; }
    int HoverStars() const { return hoverStars; }

    // Reads the level files of the resource folder "Levels" through `world`'s resources.
    static std::vector<LevelData> ReadLevels(engine::World& world);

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

    std::vector<LevelData> listLevelData;
    int levelsQty = 0;
    std::vector<FieldObject*> listFieldObjs;
    int levelStars = 0;
    int hoverStars = 0;
    StarHoverSignal::Id hoverId = 0;
    StarUnHoverSignal::Id unHoverId = 0;
};

}  // namespace slidebox

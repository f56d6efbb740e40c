#pragma once
// GameControl: the 黑白无双 level flow and board. It opens the level stored
// under "play", loads a level (the prefab "Gamehbws/CubeMap" + n under
// tryParen), keeps the block's cubes by position, flips by the rule, tests
// for a pass, runs the hint (a rewarded video, then the stored solution a
// press at a time at 20 seconds a press) and the pass sequence (best time,
// the next level to open, interstitials on even levels and every fifth).
// One per scene (nInstace).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "shell/play/hub_exit.h"
#include "shell/play/interstitial_rhythm.h"

#include <map>
#include <vector>

namespace hbws {

class BlockView;
class CreatPanel;
class CubeItem;
class LControl;
class MapStar;

class GameControl : public engine::Component {
public:
    static engine::Ref<GameControl> nInstace;

    // The seconds one press of the hint's next-step button adds.
    static constexpr int kStepPenalty = 20;

    std::string typeName() const override { return "GameControl"; }

    int ShowLevel = 65;  // chooser buttons
    int MaxLevel = 60;   // the highest level there is
    int NowLevel = 0;
    int AdsLeast = 5;    // the first level after which every fifth pass may bring an interstitial

    engine::Ref<engine::GameObject> LevelPanel;  // the chooser
    engine::Ref<engine::Text> levelTxt;          // "关卡: n"
    engine::Ref<engine::Text> timeTxt;
    engine::Ref<engine::GameObject> tryParen;    // parent of the level object
    engine::Ref<engine::GameObject> gameOver;    // the pass panel (play::PassPanel)
    engine::Ref<engine::GameObject> tsPanel;     // the hint panel
    engine::Ref<engine::Text> tsTxt;             // its text
    engine::Ref<engine::Text> layerTxt;          // which layer the click panel shows
    engine::Ref<CreatPanel> clickPanel;          // builds the click panel
    engine::Ref<BlockView> blockView;            // the camera on the block
    bool isShow = false;                         // a hint video was started on this level

    engine::Ref<MapStar> map;  // the block's root
    engine::Vec3 dicSize;      // its mapSize
    std::map<int, std::map<int, std::map<int, engine::Ref<CubeItem>>>> items;  // [x][y][z]
    std::vector<engine::Ref<CubeItem>> cubeItems;
    std::vector<engine::Vec3> djList;  // every tap as (x, layer, 0); never read

    // A block's MapStar has come: its size, and empty cube maps. Again for
    // the same block: nothing.
    void InitData(MapStar& nMapStar);
    void AddItem(CubeItem& nCube);
    // The block's cubes are all in: the layer maps, and the camera on it.
    void ShowBlock(MapStar& star);
    // Flips the cube at dicPosition and its up to six neighbours, then
    // recolours the click panel and every layer map.
    void JudClick(engine::Vec3 dicPosition);
    // True when there is a block and none of its cubes is black.
    bool isOver() const;
    bool IsBlack(int x, int y, int z) const;
    CubeItem* CubeAt(int x, int y, int z) const;

    // Shows layer nNumber on the click panel, highlighting button tr (or none).
    void CreateClickPanel(int nNumber, const LControl* tr);
    void TSBtn();
    void xybClick();
    // "点击切换到:" + (layer + 1) + "层".
    void SetTSPanelTxt(int nLevel);

    // Loads level nLevel; false (logged, nothing changed) for a level
    // outside 1..MaxLevel.
    bool LoadLevel(int nLevel);
    void GameOver();
    void NextLevel();
    void ReLevel();
    // Opens the chooser.
    void LevelHandle();
    void HomeClick();

    // What home submits: the highest level passed and the best times summed.
    static play::Submission Result();

protected:
    void awake() override;
    void start() override;

private:
    void OnHintGranted();
    void ShowPassPanel();
};

}  // namespace hbws

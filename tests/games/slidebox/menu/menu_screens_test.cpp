// The screens built by hand on the game's canvas: the level list's layout and
// colours, the rating answers, the sound switch, and that every screen takes
// its handlers off the process-wide events when it stops.
#include "menu_stage.h"

#include "engine/ui/button.h"
#include "games/slidebox/menu/btn_sound_ctrl.h"
#include "games/slidebox/menu/menu_events.h"
#include "games/slidebox/menu/menu_state_rate.h"
#include "games/slidebox/prefs/prefs_center.h"
#include "platform/url_opener.h"
#include "tests/support/log_capture.h"

#include "shell/data/data_save.h"
#include "shell/timer/time_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using slidebox::LevelStatus;
using slidebox::MenuEvents;
using slidebox::MenuStates;
using slidebox::PrefsCenter;
using slidebox_menu_testing::MenuStage;

// Adds up the handlers on the listed static menu events, so a test can compare the total before
// and after a screen has run. An event missing from the list would leak unseen, and the array size
// has to grow with the list, because extra entries do not compile.
std::size_t menuEventHandlers() {
    const std::array<std::size_t, 15> counts{
        MenuEvents::OnBtnHome.HandlerCount(),         MenuEvents::OnBtnRestart.HandlerCount(),
        MenuEvents::OnBtnSound.HandlerCount(),        MenuEvents::OnBtnTransparentMaker.HandlerCount(),
        MenuEvents::OnBtnStepBack.HandlerCount(),     MenuEvents::OnBtnNextLevel.HandlerCount(),
        MenuEvents::OnBtnSelectLevel.HandlerCount(),  MenuEvents::OnBtnLevelLoad.HandlerCount(),
        MenuEvents::OnBtnRateYes.HandlerCount(),      MenuEvents::OnBtnRateLater.HandlerCount(),
        MenuEvents::OnBtnRateNo.HandlerCount(),       MenuEvents::OnBtnRewVideo.HandlerCount(),
        MenuEvents::OnBtnShare.HandlerCount(),        MenuEvents::OnBtnAchievs.HandlerCount(),
        MenuEvents::OnBtnLeaders.HandlerCount(),
    };
    std::size_t total = 0;
    for (auto c : counts) total += c;
    return total;
}

// The expected rows are the levels divided by the buttons per row, rounded up: 7 levels in rows of
// 3 need 3 rows.
struct GridCase {
    int levels;
    int perRow;
    int rows;
};

TEST(LevelList, ButtonsAreCopiedAndLaidOutInRows) {
    // The cases cover a last row that is partly filled, a single button, rows that come out
    // exactly full, where no empty third row may appear, and another row width.
    for (const GridCase c : {GridCase{10, 4, 3}, GridCase{1, 4, 1}, GridCase{8, 4, 2}, GridCase{7, 3, 3}}) {
        MenuStage stage;
        // The width is set before makeHandler(), which builds the handler from the settings as
        // they stand at that moment.
        stage.handlerSettings.qtyBtnInColumns = c.perRow;
        auto& handler = stage.makeHandler();
        handler.ChooseLevelsGrid(c.levels);
        // The checks below index the list, so a wrong size has to end the test here.
        ASSERT_EQ(handler.BtnsChooseLvl.size(), static_cast<std::size_t>(c.levels));
        EXPECT_EQ(handler.BtnsChooseLvl[0].rectTrans->gameObject().name(), "BtnLevel");
        std::vector<float> rowYs;
        for (int k = 0; k < c.levels; ++k) {
            const auto& b = handler.BtnsChooseLvl[static_cast<std::size_t>(k)];
            if (k > 0) {
                // The first button keeps the plain name and the copies are numbered from 1, so an
                // object's name runs one behind its level: level 2 sits on "BtnLevel1".
                EXPECT_EQ(b.rectTrans->gameObject().name(), "BtnLevel" + std::to_string(k));
            }
            EXPECT_EQ(b.Number(), k + 1);
            EXPECT_TRUE(b.rectTrans->gameObject().activeSelf());
            EXPECT_EQ(b.rectTrans->gameObject().parent()->name(), "Btns Holder");
            const float y = b.rectTrans->anchoredPosition().y;
            // The first button of a row records the row's height, and the ones after it must
            // match. With 4 per row, buttons 0, 4 and 8 each open a row.
            if (k % c.perRow == 0) rowYs.push_back(y);
            else {
                EXPECT_FLOAT_EQ(y, rowYs.back()) << "button " << k + 1 << " left its row";
            }
        }
        EXPECT_EQ(static_cast<int>(rowYs.size()), c.rows);
        const float h = handler.BtnsChooseLvl[0].rectTrans->size().y;
        // Each row takes one button height plus the vertical gap, so 10 levels in rows of 4 give 3
        // * (h + gap).
        EXPECT_FLOAT_EQ(handler.gridHeight, c.rows * (h + stage.handlerSettings.gapBtnLvl.y));
        // The scroll area is one button height taller than the grid itself.
        EXPECT_FLOAT_EQ(stage.ui.menuHandler.scrollContent->size().y, h + handler.gridHeight);
    }
}

TEST(LevelList, TenLevelsInRowsOfFourGiveFourFourTwo) {
    MenuStage stage;
    stage.handlerSettings.qtyBtnInColumns = 4;
    auto& handler = stage.makeHandler();
    handler.ChooseLevelsGrid(10);
    std::array<int, 3> perRow{};
    const float top = handler.BtnsChooseLvl[0].rectTrans->anchoredPosition().y;
    // Button 4 is the first of the second row, so its distance from button 0 is one row step. Rows
    // go downwards, so the step is negative.
    const float step = handler.BtnsChooseLvl[4].rectTrans->anchoredPosition().y - top;
    for (const auto& b : handler.BtnsChooseLvl) {
        // Both differences are negative, so the quotient counts rows from 0. The last button lies
        // two steps down and gives row 2. Rounding absorbs small float errors that a plain cast
        // would cut to the row above.
        const int row = static_cast<int>(std::lround((b.rectTrans->anchoredPosition().y - top) / step));
        // The row is used as an array index just below, so both bounds are asserted first.
        ASSERT_GE(row, 0);
        ASSERT_LT(row, 3);
        ++perRow[static_cast<std::size_t>(row)];
    }
    EXPECT_EQ(perRow, (std::array<int, 3>{4, 4, 2}));
    // The row under the first is lower, and the first row's buttons run left to right.
    EXPECT_LT(step, 0);
    EXPECT_LT(handler.BtnsChooseLvl[0].rectTrans->anchoredPosition().x,
              handler.BtnsChooseLvl[3].rectTrans->anchoredPosition().x);
}

TEST(LevelList, NothingIsBuiltWithoutColumnsOrLevels) {
    struct Case {
        int perRow;
        int levels;
        const char* message;
    };
    // The messages are compared with the log as substrings and must match the logged text letter
    // for letter.
    for (const Case c : {Case{0, 10, "QtyBtnInColumns == 0"}, Case{4, 0, "Didn't find any levela"}}) {
        MenuStage stage;
        stage.handlerSettings.qtyBtnInColumns = c.perRow;
        auto& handler = stage.makeHandler();
        testing_support::LogCapture log;
        handler.ChooseLevelsGrid(c.levels);
        EXPECT_TRUE(handler.BtnsChooseLvl.empty());
        EXPECT_TRUE(log.contains(c.message)) << c.message;
        // The holder must be absent too: the refusal has to come before anything is added to the
        // canvas.
        EXPECT_EQ(stage.ui.menuHandler.scrollContent->gameObject().findChild("Btns Holder"), nullptr);
    }
}

TEST(LevelList, StatusesGiveColoursAndOnlyOpenLevelsPress) {
    MenuStage stage;
    auto& handler = stage.makeHandler();
    // The grid comes first, then the statuses, then the change of screen, because the colours
    // checked below are put on the buttons when the level screen opens.
    handler.ChooseLevelsGrid(3);
    PrefsCenter::SetLevelStatus(1, LevelStatus::Passed);
    PrefsCenter::SetLevelStatus(2, LevelStatus::UnLocked);  // level 3: nothing stored, locked
    handler.ChangeState(MenuStates::LevelChoose);
    struct Expect {
        engine::Color colour;
        bool pressable;
    };
    const Expect expected[] = {{stage.chooseSettings.passedLevel, true},
                               {stage.chooseSettings.unclockedLevel, true},
                               {stage.chooseSettings.lockedLevel, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& b = handler.BtnsChooseLvl[i];
        EXPECT_EQ(b.img->color(), expected[i].colour) << "level " << i + 1;
        EXPECT_EQ(b.btn->interactable(), expected[i].pressable) << "level " << i + 1;
    }

    // A press hands the button's own label on as the level to load.
    slidebox::LoadChoosenLevelSignal load;
    slidebox::LoadChoosenLevelSignal::Trigger trigger(load);
    // No container fills the trigger in here, so the test sets it by hand. The cast holds because
    // the ChangeState call above left the level list as the current screen.
    static_cast<slidebox::MenuStateLevelChoose*>(handler.state())->loadLevelTrigger = &trigger;
    std::vector<int> loaded;
    load.Subscribe([&](int n) { loaded.push_back(n); });
    // Index 1 is the button of level 2, so 2 is the number expected to arrive.
    handler.BtnsChooseLvl[1].btn->press();
    stage.ui.menuEvents->BtnLevelLoad("x2");  // not a number: nothing loads
    EXPECT_EQ(loaded, std::vector<int>{2});
    // The screen still points at the local trigger, so it is stopped while that trigger is alive.
    handler.Dispose();
}

TEST(Screens, EveryScreenLetsGoOfTheEventsItTook) {
    // The events outlive any single stage, so the count at the start is the mark that each round
    // must return to.
    const std::size_t before = menuEventHandlers();
    for (MenuStates s : {MenuStates::LevelChoose, MenuStates::InGame, MenuStates::PreInGame, MenuStates::Rate}) {
        MenuStage stage;
        auto& handler = stage.makeHandler();
        handler.ChangeState(s);
        if (s != MenuStates::PreInGame) {  // the title only fades; it listens to nothing
            EXPECT_GT(menuEventHandlers(), before) << "screen " << static_cast<int>(s) << " listens to nothing";
        }
        // Passing through two more screens checks that a change of screen releases handlers as
        // well as Dispose() does. When the loop is at Rate, this asks for the screen that is
        // already showing, which must not leave a second set behind.
        handler.ChangeState(MenuStates::Rate);
        handler.ChangeState(MenuStates::LevelChoose);
        handler.Dispose();  // the scene ends on whatever is showing
        EXPECT_EQ(menuEventHandlers(), before) << "after screen " << static_cast<int>(s);
    }
}

// The play time of a level under a second reads 0, which is no time: it must
// not wipe the best time kept before; a real time still counts.
TEST(Screens, LevelCompleteKeepsTheBestTimeAndRefusesAZeroTime) {
    MenuStage stage;
    auto& handler = stage.makeHandler();
    // The time to beat: 30 for level 1, stored under the game's name.
    DataSave::SetBestTime("方块迷途", 1, 30);
    struct Case {
        int played;
        int best;
    };
    // The order matters, because the stored best carries over: 0 is refused and leaves 30, 45 is
    // slower and leaves 30, and 12 is faster and replaces it.
    for (const Case c : {Case{0, 30}, Case{45, 30}, Case{12, 12}}) {
        // Timer 9 is where the screen takes the play time from, so it has to be set before the
        // screen opens.
        TimeManager::nInstace->SetTimer(9, c.played);
        handler.ChangeState(MenuStates::LevelComplete);
        EXPECT_EQ(DataSave::GetBestTime("方块迷途", 1), c.best) << "played " << c.played;
        // The label shows the time just played even when it is not kept as the best, so the first
        // case reads 0.
        EXPECT_EQ(stage.world.find("Canvas/PanelLevelComplete/ObjectsHolder/HsTime")->getComponent<engine::Text>()->text,
                  "耗时: " + std::to_string(c.played));
        // Leaving the screen lets the next case open it afresh with its own time.
        handler.ChangeState(MenuStates::LevelChoose);
    }
    handler.Dispose();
}

TEST(Screens, StoppingTheTitleEarlyNeverSwitchesToPlayLater) {
    MenuStage stage;
    auto& handler = stage.makeHandler();
    handler.ChangeState(MenuStates::PreInGame);
    handler.ChangeState(MenuStates::LevelChoose);  // home before the title faded
    // 90 frames of 1/30 second are 3 seconds. A fade still running from the stopped title would
    // have ended by then and switched the screen.
    stage.frames(90);                              // well past both fades
    EXPECT_EQ(handler.CurrState, MenuStates::LevelChoose);
    // Left alone, the title hands over to the in-game bar.
    handler.ChangeState(MenuStates::PreInGame);
    stage.frames(90);
    EXPECT_EQ(handler.CurrState, MenuStates::InGame);
    handler.Dispose();
}

TEST(RatePrompt, AnswersStoreTheStatus) {
    struct Case {
        // A pointer to the member that the answer button calls, so both answers run through the
        // same steps.
        void (MenuEvents::*press)();
        PrefsCenter::RateUsStatus status;
        int laterSaved;
        bool storePageOpened;
    };
    const Case cases[] = {
        {&MenuEvents::BtnRateLater, PrefsCenter::RateUsStatus::Later, 6, false},
        {&MenuEvents::BtnRateNo, PrefsCenter::RateUsStatus::BannedToShow, 0, false},
    };
    for (const auto& c : cases) {
        // A new stage brings a new store, so the answer of the first case cannot show up in the
        // second.
        MenuStage stage;
        auto& handler = stage.makeHandler();
        // "Later" remembers how many levels were complete when it was pressed, here 6, so the
        // prompt can count on from there. "No" leaves that value at 0.
        PrefsCenter::SetLevelsCompleteQTY(6);
        handler.ChangeState(MenuStates::Rate);
        EXPECT_TRUE(stage.ui.menuHandler.panelRate->activeSelf());
        (stage.ui.menuEvents->*c.press)();
        EXPECT_EQ(PrefsCenter::RateUs(), c.status);
        EXPECT_EQ(PrefsCenter::LaterRateLevelSaved(), c.laterSaved);
        EXPECT_FALSE(stage.ui.menuHandler.panelRate->activeSelf());
        // Either answer closes the prompt and goes on to the level-complete screen.
        EXPECT_EQ(handler.CurrState, MenuStates::LevelComplete);
        handler.Dispose();
    }
}

TEST(RatePrompt, YesNeverAsksAgainAndOpensNoPageWithoutAddress) {
    std::vector<std::string> opened;
    // The opener is replaced for the whole process; this one notes the address and reports success
    // without opening anything.
    platform::UrlOpener::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    MenuStage stage;
    auto& handler = stage.makeHandler();
    handler.ChangeState(MenuStates::Rate);
    MenuEvents::OnBtnRateYes.Fire();  // without a game controller there is no store address
    // The handler refers to a local list, so it is taken off before the test can end.
    platform::UrlOpener::SetHandler({});
    EXPECT_EQ(PrefsCenter::RateUs(), PrefsCenter::RateUsStatus::BannedToShow);
    EXPECT_TRUE(opened.empty());
    handler.Dispose();
}

TEST(SoundSwitch, EachPressFlipsTheSwitchAndItsLook) {
    MenuStage stage;
    auto& handler = stage.makeHandler();
    slidebox::BtnSoundCtrl::Settings settings;
    // An alpha well away from 1 makes the two looks easy to tell apart in the checks below.
    settings.alphaBtnSoundOff = 0.4f;
    // The switch starts on, so three presses must give off, on, off, as listed in expectedOn.
    PrefsCenter::SetIsSoundOn(true);
    slidebox::BtnSoundCtrl sound(settings, stage.ui.btnSoundCtrl, handler);
    // Initialize() has to apply the stored state at once: the alpha is checked before the first
    // press.
    sound.Initialize();
    auto* img = stage.ui.btnSoundCtrl.imgSound.get();
    auto* face = img->gameObject().findChild("Text")->getComponent<engine::Text>();
    EXPECT_FLOAT_EQ(img->color().a, 1.0f);
    const bool expectedOn[] = {false, true, false};
    for (bool on : expectedOn) {
        img->gameObject().getComponent<engine::Button>()->press();
        EXPECT_EQ(PrefsCenter::IsSoundOn(), on);
        EXPECT_FLOAT_EQ(img->color().a, on ? 1.0f : 0.4f);
        // The stored value, the alpha and the label must change together on every press, or the
        // button would show a state the game is not in.
        EXPECT_EQ(face->text, on ? settings.soundOn : settings.soundOff);
    }
    sound.Dispose();
    EXPECT_EQ(MenuEvents::OnBtnSound.HandlerCount(), 0u);
}

}  // namespace

/*
 * Switches the start, between-puzzles and result panels and fills in their texts. SuccessShow and
 * FailShow each set the ranking line first and then share showOver, which opens the result panel,
 * writes title and time and stops the timer. Only a success in the 挑战 mode touches the saved
 * records and the leaderboard. Panels, labels and the timer may be absent; each is tested before
 * use.
 */
#include "games/nwbt/ts_panel.h"

#include "games/nwbt/nwbt_data.h"
#include "games/nwbt/nwbt_identity.h"
#include "shell/data/data_save.h"
#include "shell/rank/rank_control.h"
#include "shell/timer/time_manager.h"

namespace NWBT {

engine::Ref<TSPanel> TSPanel::nInstace;

namespace detail_ts_panel {

void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

// A missing panel, path or Text component leaves everything as it was.
void setText(engine::GameObject* panel, const char* path, const std::string& text) {
    engine::GameObject* o = panel ? panel->find(path) : nullptr;
    if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->text = text;
}

std::string progress() {
    return std::to_string(NWBTData::dicFieldNumber) + "/" + std::to_string(NWBTData::xyFieldNumber);
}

}  // namespace detail_ts_panel

void TSPanel::awake() {
    nInstace.reset(this);
    // The mode is static data that outlives this component, so the choice opens only while no mode
    // is set.
    if (NWBTData::nPattern == NWBTData::Pattern::未赋值) ShowStarPanel(true);
}

void TSPanel::ShowStarPanel(bool isShow) {
    if (engine::GameObject* panel = startPanel.get()) panel->setActive(isShow);
}

void TSPanel::ShowGGPanel(int nTime) {
    engine::GameObject* panel = ggPanel.get();
    if (!panel) return;
    panel->setActive(true);
    detail_ts_panel::setText(panel, "HS/Text", TimeManager::TImeConversion(nTime));
    detail_ts_panel::setText(panel, "JD/Text", detail_ts_panel::progress());
}

void TSPanel::showOver(const std::string& title, int nTime) {
    if (engine::GameObject* panel = overPanel.get()) panel->setActive(true);
    detail_ts_panel::setText(nTitle, title);
    detail_ts_panel::setText(hsTxt, TimeManager::TImeConversion(nTime));
    if (TimeManager* timer = TimeManager::nInstace.get()) timer->StopTime();
}

void TSPanel::SuccessShow(int nTime) {
    if (NWBTData::nPattern == NWBTData::Pattern::挑战) {
        if (TimeManager* timer = TimeManager::nInstace.get()) timer->SaveOptimal(kGame.number(), nTime);
        DataSave::SetMaxLeve(kGame.maxLevelId, 1);
        DataSave::SetBestTime(kGame.bestTimeId, 1, nTime);
        // Emptied before the request, so a text from an earlier result doesn't stand while the
        // answer is pending, or after it fails.
        detail_ts_panel::setText(pmTxt, "");
        if (RankControl* rank = RankControl::Instance.get()) {
            // The callback captures the label's Ref and not this panel, so a reply that arrives
            // after the label is destroyed does nothing.
            engine::Ref<engine::Text> line = pmTxt;
            rank->Save(kGame.number(), 1, nTime, [line](bool flag, RankData data) {
                if (flag && line) line->text = data.ShowTxt();
            });
        }
    } else {
        detail_ts_panel::setText(pmTxt, "挑战赛 才能排名!");
    }
    showOver("正确", nTime);
}

// Stores no record in any mode; the ranking line carries the hint about the green hole instead.
void TSPanel::FailShow(int nTime) {
    detail_ts_panel::setText(pmTxt, "绿色空缺里是正确答案");
    showOver("失败", nTime);
}

// Only hides the panel: the timer stopped by showOver isn't started again here.
void TSPanel::HideOver() {
    if (engine::GameObject* panel = overPanel.get()) panel->setActive(false);
}

}  // namespace NWBT

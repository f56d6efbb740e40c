/*
 * Fills the hub's nine rank lines from RankControl's cache. On waking it publishes itself, shows
 * what is cached and then lets RankControl repeat a failed all-games query; the answer comes back
 * through nInstace and calls InitTxt again.
 */
#include "shell/rank/star_show_phxt.h"

#include "shell/rank/rank_control.h"

engine::Ref<StarShowPHxt> StarShowPHxt::nInstace;

void StarShowPHxt::awake() {
    nInstace.reset(this);
    InitTxt();
    if (RankControl* rank = RankControl::Instance.get()) rank->LoadIfMissed();
}

namespace {

// The texts in game order 1..9.
constexpr std::array<engine::Ref<engine::Text> StarShowPHxt::*, 9> kTexts{
    &StarShowPHxt::nwtTxt,  &StarShowPHxt::hrdTxt,  &StarShowPHxt::yxmpTxt,
    &StarShowPHxt::mhxwTxt, &StarShowPHxt::fzptTxt, &StarShowPHxt::hbddTxt,
    &StarShowPHxt::hbwsTxt, &StarShowPHxt::szlxTxt, &StarShowPHxt::fkmtTxt,
};

}  // namespace

engine::Ref<engine::Text>* StarShowPHxt::TextOf(int game) {
    // Game numbers start at 1 and the table at 0, so game 9 uses kTexts[8], which is fkmtTxt.
    return game >= 1 && game <= 9 ? &(this->*kTexts[static_cast<std::size_t>(game - 1)]) : nullptr;
}

void StarShowPHxt::InitTxt() {
    RankControl* rank = RankControl::Instance.get();
    if (!rank) return;
    for (int game = 1; game <= 9; ++game)
        if (engine::Text* t = TextOf(game)->get()) t->text = rank->Get(game).ShowTxt();
}

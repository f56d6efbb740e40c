#include "shell/rank/star_show_phxt.h"

#include "shell/rank/rank_control.h"

engine::Ref<StarShowPHxt> StarShowPHxt::nInstace;

void StarShowPHxt::awake() {
    nInstace.reset(this);
    InitTxt();
}

engine::Ref<engine::Text>* StarShowPHxt::TextOf(int game) {
    std::array<engine::Ref<engine::Text>*, 9> texts{&nwtTxt, &hrdTxt,  &yxmpTxt, &mhxwTxt, &fzptTxt,
                                                    &hbddTxt, &hbwsTxt, &szlxTxt, &fkmtTxt};
    return game >= 1 && game <= 9 ? texts[static_cast<std::size_t>(game - 1)] : nullptr;
}

void StarShowPHxt::InitTxt() {
    RankControl* rank = RankControl::Instance.get();
    if (!rank) return;
    for (int game = 1; game <= 9; ++game)
        if (engine::Text* t = TextOf(game)->get()) t->text = rank->Get(game).ShowTxt();
}

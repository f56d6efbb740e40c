#pragma once
// StarShowPHxt: the hub's nine rank lines, one under each game card, filled
// from RankControl's cache when the hub is built and after every
// leaderboard answer.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <array>

class StarShowPHxt : public engine::Component {
public:
    static engine::Ref<StarShowPHxt> nInstace;

    std::string typeName() const override { return "StarShowPHxt"; }

    engine::Ref<engine::Text> nwtTxt;   // 1 女娲补天
    engine::Ref<engine::Text> hrdTxt;   // 2 数值华容道
    engine::Ref<engine::Text> yxmpTxt;  // 3 异行谜盘
    engine::Ref<engine::Text> mhxwTxt;  // 4 摸黑校位
    engine::Ref<engine::Text> fzptTxt;  // 5 旋转拼图
    engine::Ref<engine::Text> hbddTxt;  // 6 黑白迭代
    engine::Ref<engine::Text> hbwsTxt;  // 7 黑白无双
    engine::Ref<engine::Text> szlxTxt;  // 8 数字连线
    engine::Ref<engine::Text> fkmtTxt;  // 9 方块迷途

    // The text of game n (1..9), or null for any other number.
    engine::Ref<engine::Text>* TextOf(int game);

    // Each text becomes ShowTxt of its game's cached ranks (when RankControl exists).
    void InitTxt();

protected:
    void awake() override;
};

/*
 * Adds the leaderboard components to the scene. The services object gets RankControl first and
 * then PosControl, which receives its access key right after creation. The hub canvas gets
 * StarShowPHxt, and for games 1 to 9 the card is searched by name across the hub's pages, given an
 * empty text line, and that line is handed to the component. The cards must therefore exist
 * beforehand.
 */
#include "shell/rank/rank_builders.h"

#include "engine/core/log.h"
#include "shell/hub/hub_scene.h"
#include "shell/rank/geo_config.h"
#include "shell/rank/pos_control.h"
#include "shell/rank/rank_control.h"
#include "shell/rank/star_show_phxt.h"
#include "shell/ui/widgets.h"

#include <string>

namespace {

// The card named `name` on any page of HubPanel.
engine::GameObject* findCard(engine::GameObject& canvas, const std::string& name) {
    engine::GameObject* hub = canvas.findChild("HubPanel");
    if (!hub) return nullptr;
    // Pages are numbered from 1 without gaps: the first missing number ends the search, so a card
    // on a page after a gap would not be found.
    for (int page = 1;; ++page) {
        engine::GameObject* p = hub->findChild("Page" + std::to_string(page));
        if (!p) return nullptr;
        if (engine::GameObject* card = p->findChild(name)) return card;
    }
}

}  // namespace

void BuildRankServices(engine::GameObject& services) {
    services.addComponent<RankControl>();
    services.addComponent<PosControl>().AppKey = GeoConfig::AppKey();
}

void BuildStarShowPHxt(engine::GameObject& canvas) {
    auto& show = canvas.addComponent<StarShowPHxt>();
    for (int game = 1; game <= 9; ++game) {
        const char* name = CardName(static_cast<GameData::GameName>(game));
        engine::GameObject* card = findCard(canvas, name);
        if (!card) {
            engine::log().error("StarShowPHxt: no game card {} on the hub; its rank line is left out", name);
            continue;
        }
        auto& line = widgets::label(*card, "RankText", "", {0, -146}, {280, 32}, theme::captionSize,
                                    theme::primaryDark);
        line.wrap = false;
        line.minFontSize = 16;
        // TextOf cannot return null here, because the loop stays within 1 to 9.
        show.TextOf(game)->reset(&line);
    }
}

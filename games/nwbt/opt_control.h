#pragma once
// OptControl: the candidate panel of the selected hole. Picking a candidate
// fills the hole at once (MapControl::SetShow); the last pick counts. One per
// scene (Instance).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <string>

namespace NWBT {

class OptControl : public engine::Component {
public:
    static engine::Ref<OptControl> Instance;

    std::string typeName() const override { return "OptControl"; }

    // Rows of candidate tiles, built as board tiles, in one place: one row
    // shows at a time, the arrows (pageBack, pageOn) turn to the other.
    engine::Ref<engine::GameObject> OptPanel;
    engine::Ref<engine::GameObject> pageBack, pageOn;
    engine::Color MrMaterial, XzMaterial;  // normal, picked

    int XZMap() const { return xz_map; }
    int XZOpt() const { return xz_opt; }

    // Hides the panel and forgets the hole and the pick: ids repeat between
    // puzzles, so an old pick must never reach a new hole.
    void HideOpt();
    void ShowOpt(int chose);
    void OnGridClick(engine::GameObject& trans, int value);
    // Shows row `page` of the candidates (0 first); the arrow to the other row shows with it.
    void ShowPage(int page);
    void NextPage() { ShowPage(page_ + 1); }
    void PrevPage() { ShowPage(page_ - 1); }
    int Page() const { return page_; }

protected:
    void awake() override;

private:
    int xz_map = -1;  // the hole whose candidates are shown
    int xz_opt = -1;  // the candidate picked for it
    int page_ = 0;
    engine::Ref<engine::GameObject> xz_grid;  // the picked candidate's tile
};

}  // namespace NWBT

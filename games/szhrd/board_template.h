#pragma once
// The board templates: under the holder "Templates", one object "Panel" + n
// for each size 3 … 8 carrying a BoardTemplate. The engine has no object
// copy, so a template is the builder of its board: Instantiate makes the
// board "Panel" + n, n² tiles in position order, each at its cell, with an
// ItemControy and a button (wired to ItemClick) and its digit faces "one",
// "two", "two/two" and "two/one".
#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <string>

namespace szhrd {

// The board's side in canvas units; cells are side / n wide.
inline constexpr float kBoardSide = 640;

class BoardTemplate : public engine::Component {
public:
    std::string typeName() const override { return "BoardTemplate"; }

    int size = 0;  // n

    // A copy of the board under `parent`, at the template's position, scale 1.
    engine::GameObject& Instantiate(engine::GameObject& parent) const;
};

// The holder "Templates" under `parent`, hidden, with Panel3 … Panel8.
engine::GameObject& BuildTemplates(engine::GameObject& parent);

}  // namespace szhrd

#pragma once
// BtnsControl: the five choices of the mode menu. Each sets the board size
// and the mode, then starts the game.
#include "engine/core/component.h"

namespace mhxw {

class BtnsControl : public engine::Component {
public:
    std::string typeName() const override { return "BtnsControl"; }

    void sl4Click();  // practice 4 × 4
    void sl6Click();  // practice 6 × 6
    void bs4Click();  // contest 4 × 4
    void bs6Click();  // contest 6 × 6
    void bs8Click();  // contest 8 × 8
};

}  // namespace mhxw

#pragma once
// UI_COntroly: the size buttons of "BtnsPanel" (each starts its size and
// hides the panel) and the restart button.
#include "engine/core/component.h"

#include <string>

namespace szhrd {

class UI_COntroly : public engine::Component {
public:
    std::string typeName() const override { return "UI_COntroly"; }

    void StarGameClick3() { StarGame(3); }
    void StarGameClick4() { StarGame(4); }
    void StarGameClick5() { StarGame(5); }
    void StarGameClick6() { StarGame(6); }
    void StarGameClick7() { StarGame(7); }
    void StarGameClick8() { StarGame(8); }
    void RestartClick();

private:
    void StarGame(int n);
};

}  // namespace szhrd

#pragma once
// GameOverControy: the result panel (the component's first child): the board
// size ("GZText"), the time of this game ("DicTime"), the best time
// ("GoodTime"), next and replay. Showing it also writes the records under
// game id "2" and submits the best time stored before this game.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>

namespace szhrd {

class GameOverControy : public engine::Component {
public:
    static engine::Ref<GameOverControy> nInstace;

    std::string typeName() const override { return "GameOverControy"; }

    engine::Ref<engine::Text> GZText, DicTime, GoodTime;
    int dicTime = 0;  // the solving time, taken from the clock before it is cleared

    // Shows (see README: texts, records, submission) or hides the panel.
    void ShowGameOver(bool isShow);
    // The next size (8 × 8 stays 8 × 8); the panel hides.
    void NextLeve();
    // The same size again; the panel hides.
    void Replay();

    // The records' level of size n: n − 2 for 3 … 8, else 1.
    static int LevelOf(int n) { return n >= 3 && n <= 8 ? n - 2 : 1; }

protected:
    void awake() override;

private:
    engine::GameObject* panel() const;
};

}  // namespace szhrd

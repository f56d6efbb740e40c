#pragma once
// DataHandler: the puzzle generator on a scene component (the rules are
// games/nwbt/rules.h). When created it checks the scene's values (a value
// that would break the generator is logged and its default kept), fills
// face_relat and draws every puzzle from the world's random source, so a
// --seed repeats the puzzles. One per scene (Instance).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/nwbt/rules.h"

namespace NWBT {

class DataHandler : public engine::Component, public StageMaker {
public:
    static engine::Ref<DataHandler> Instance;

    std::string typeName() const override { return "DataHandler"; }

protected:
    void awake() override;
};

}  // namespace NWBT

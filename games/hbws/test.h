#pragma once
// test: the authoring root's debug control: loads the level whose number is
// typed in levelNumber (digits only). The scene has it only when the
// program runs with an authoring root.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"

namespace hbws {

class test : public engine::Component {
public:
    std::string typeName() const override { return "test"; }

    engine::Ref<engine::InputField> levelNumber;

    void loadClick();
};

}  // namespace hbws

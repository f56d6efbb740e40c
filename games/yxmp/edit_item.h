#pragma once
// EditItem: one cell of the stage editor. Set stores its board value
// (mvalue) and piece value (ovalue), shows them (a piece red with its
// number, a hole transparent, a target its number, a plain cell white) and
// writes both into the stage grids in memory.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace yxmp {

class EditItem : public engine::Component {
public:
    std::string typeName() const override { return "EditItem"; }

    int xindex = 0, yindex = 0;
    int mvalue = 0, ovalue = 0;
    bool chose = false;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
    engine::Color ocolor = engine::Color::rgb(0xD64545);   // a cell with a piece
    engine::Color dcolor{0, 0, 0, 0};                      // a hole
    engine::Color ncolor = engine::Color::rgb(0xFFFFFF);   // a plain or target cell
    engine::Color ccolor = engine::Color::rgb(0xFFFFFF);

    int Mvalue() const { return mvalue; }
    int Ovalue() const { return ovalue; }

    void Init(int x, int y, int m, int o);
    void Set(int m, int o);
    void Chose();
    void Reset();

private:
    void ShowChosen();
};

}  // namespace yxmp

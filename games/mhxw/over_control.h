#pragma once
// OverControl: the result panel. It shows the title and the time, stops the
// play timer and sets it to 0. A contest result is stored (highest size
// level and best time under "4", L = 1, 2, 3 for 4 × 4, 6 × 6, 8 × 8) and
// submitted as (n, the best time stored before it), or (0, 0) while that
// was under 3 s; the rank the server answers fills the ranking line.
// Practice stores and sends nothing.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>

namespace mhxw {

class OverControl : public engine::Component {
public:
    std::string typeName() const override { return "OverControl"; }

    engine::Ref<engine::Text> titlTxt;
    engine::Ref<engine::Text> timeTxt;
    engine::Ref<engine::Text> phTxt;
    std::string phDefault = "暂无排名";  // the ranking line before an answer

    void ShowOverPanel();

    // The contest title: "4*4 格子 盲推".
    static std::string ContestTitle(int n);
    // The size level of an n × n contest: 1, 2, 3 for 4, 6, 8.
    static int SizeLevel(int n);
};

}  // namespace mhxw

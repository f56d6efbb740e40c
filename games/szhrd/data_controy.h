#pragma once
// DataControy: the saved game of each size in the settings store, "data" + n
// (data4 for 4 × 4): the items "showID|dicID" of every tile in the board's
// child order, joined with ","; the empty text means no unfinished game.
#include "engine/core/component.h"

#include <string>
#include <vector>

namespace szhrd {

class DataControy : public engine::Component {
public:
    static engine::Ref<DataControy> nInstace;

    std::string typeName() const override { return "DataControy"; }

    // Writes the saved game of size n and flushes the store.
    void SetLeveData(int n, const std::string& text);
    // The saved items of size n; none when the value is empty or absent.
    std::vector<std::string> GetLeveData(int n) const;

    static std::string Key(int n) { return "data" + std::to_string(n); }

protected:
    void awake() override;
};

}  // namespace szhrd

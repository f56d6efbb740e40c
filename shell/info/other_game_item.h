#pragma once
// OtherGameItem: one slot of the more-games panel. Its children "TextType"
// (the game's name), "TextBody" (its description) and "Img" (its icon) are
// found by name. The icon is downloaded when the item is first enabled with
// an image address; on failure the scene's image stays.
#include "engine/core/component.h"
#include "shell/info/recom_data.h"

#include <string>

class OtherGameItem : public engine::Component {
public:
    std::string typeName() const override { return "OtherGameItem"; }

    std::string name;
    std::string downUrl;
    std::string imgUrl;

    // Fills the item from one record and shows it.
    void InitData(const RecomData& data);
    // Opens the game's page in the browser or store and reports the click.
    void DownClick();

protected:
    void onEnable() override;

private:
    void FetchIcon();
    bool iconRequested_ = false;
};

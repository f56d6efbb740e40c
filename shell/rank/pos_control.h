#pragma once
// PosControl: the location lookup. When first enabled it asks the
// IP-geolocation service for the player's city and province, keeps the last
// answer in the settings store, and then lets RankControl fetch the
// all-games leaderboard, so that query carries the place.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

class PosControl : public engine::Component {
public:
    static engine::Ref<PosControl> Instance;

    // Settings keys of the last known place (plain words, no prefix).
    static constexpr const char* CityKey = "play";
    static constexpr const char* ProvinceKey = "levels";

    std::string typeName() const override { return "PosControl"; }

    std::string CityName;
    std::string ProvinceName;
    std::string AppKey;  // the geolocation service's access key; a setting, never logged

    void Load();
    void Callback(bool flag, const std::string& data);
    void SavePosition();
    void LoadPosition();

protected:
    void onEnable() override;

private:
    // Takes the names from a lookup answer; false (names untouched) when it lacks them.
    bool TakeNames(const std::string& data);
    bool loaded_ = false;
};

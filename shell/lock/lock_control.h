#pragma once
// LockControl: the unlock dialog of a scene (one per scene). A locked button
// opens it with its callback; "unlock" asks the advert façade for a rewarded
// video and reports true to the button once the video was watched to its
// end; "close" reports false. Reached through Instance.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#include <functional>
#include <string>

class LockControl : public engine::Component {
public:
    static engine::Ref<LockControl> Instance;
    static constexpr const char* NoAdvertText = "无可用广告资源，请检查网络！";
    static constexpr const char* FailedText = "解锁失败（可能是中途关闭广告导致）！";

    std::string typeName() const override { return "LockControl"; }

    engine::Ref<engine::GameObject> LockPanel;
    std::function<void(bool)> lock_call;

    void Show(std::function<void(bool)> call);
    void Hide();
    void OnUnlockClick();
    void OnCloseClick();

protected:
    void onEnable() override;

private:
    bool published_ = false;
};

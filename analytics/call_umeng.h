#pragma once
// CallUmeng: the app's only link to the analytics service. It starts the SDK
// once and turns the app's few events into counted events (with an optional
// label) and page begin / end.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

namespace platform { class AnalyticsSdk; }

class CallUmeng : public engine::Component {
public:
    static engine::Ref<CallUmeng> Instance;
    static constexpr const char* Channel = "ADR_HYKB";

    std::string typeName() const override { return "CallUmeng"; }

    std::string appKey;  // issued by the analytics service; a setting

    void GameClick(const std::string& type);
    void LoadGameNumber(const std::string& type);
    void ShowAdsTJ(const std::string& type);
    void AdGain(int type);
    void AdShow(int type);
    void AdClick(int type);
    void RcClick(int game);
    void RcShow(int game);
    void ClickSelfAD();
    void ShowSelfAD();
    void PageTJ(const std::string& pageName);
    void ClosePageTJ(const std::string& pageName);

protected:
    void awake() override;
    void onEnable() override;

private:
    platform::AnalyticsSdk* sdk() const;
    void event(const std::string& id, const std::string& label);
    bool started_ = false;
};

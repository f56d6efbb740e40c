#pragma once
// PermitControl: asks the app's Android activity for a fixed list of system
// permissions, one after the other. Each request waits for the activity's
// report on the previous one; the report arrives as the message
// "ExternalCall" to this component's object.
#include "engine/core/component.h"
#include "platform/android_activity.h"

#include <string>
#include <vector>

class PermitControl : public engine::Component, public platform::ActivityMessageReceiver {
public:
    std::string typeName() const override { return "PermitControl"; }

    // Still to be handled; the last one goes first.
    std::vector<std::string> RequestExternalStorages;

    // Handles the last permission of the list: requests it when the activity
    // says so (request id = the list's length), and drops it either way.
    void RequestExternal();
    // The activity's report on a finished request; the code is not examined.
    void ExternalCall(std::string errCode);

    void OnActivityMessage(const std::string& method, const std::string& text) override;

protected:
    void awake() override;

private:
    platform::AndroidActivity* activity() const;
};

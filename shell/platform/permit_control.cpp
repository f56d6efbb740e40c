/*
 * Works through a list of permissions from its end, driven by messages from the activity. Awake
 * registers where reports should go, fills the list and handles the first entry; each
 * "ExternalCall" message then leads through OnActivityMessage and ExternalCall to one more
 * RequestExternal.
 */
#include "shell/platform/permit_control.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <cstdint>

namespace {

// Entries are taken from the bottom up, so WAKE_LOCK comes first and REQUEST_INSTALL_PACKAGES
// last. Moving or adding an entry also changes request ids.
const char* const kPermissions[] = {
    "android.permission.REQUEST_INSTALL_PACKAGES",
    "android.permission.INTERNET",
    "android.permission.ACCESS_NETWORK_STATE",
    "android.permission.ACCESS_WIFI_STATE",
    "android.permission.CHANGE_WIFI_STATE",
    "android.permission.GET_TASKS",
    "android.permission.ACCESS_FINE_LOCATION",
    "android.permission.ACCESS_COARSE_LOCATION",
    "android.permission.READ_PHONE_STATE",
    "android.permission.WRITE_EXTERNAL_STORAGE",
    "android.permission.WAKE_LOCK",
};

// Registered with the activity and compared in OnActivityMessage; both must use the same text or
// reports are not recognised.
constexpr const char* kReportMethod = "ExternalCall";

}  // namespace

platform::AndroidActivity* PermitControl::activity() const { return platform::AndroidActivity::current(world()); }

void PermitControl::awake() {
    // Registration comes before the first request, so that its report has a receiver.
    if (auto* a = activity()) a->InitPermissionBack(gameObject().name(), kReportMethod);
    else engine::log().warn("PermitControl: no Android activity; permissions are not requested");
    RequestExternalStorages.assign(std::begin(kPermissions), std::end(kPermissions));
    RequestExternal();
}

void PermitControl::RequestExternal() {
    if (RequestExternalStorages.empty()) return;
    auto* a = activity();
    if (!a) return;  // nothing can be asked; the list stays as it is
    std::string permission = RequestExternalStorages.back();
    // Read before the entry is dropped, so with eleven entries WAKE_LOCK has id 11, the next one
    // 10, and the last one 1.
    auto requestId = static_cast<std::int32_t>(RequestExternalStorages.size());
    if (a->GetIsPermission(permission) != 0) a->requestExternalStorage(permission, requestId);
    RequestExternalStorages.pop_back();
}

void PermitControl::ExternalCall(std::string /*errCode*/) { RequestExternal(); }

void PermitControl::OnActivityMessage(const std::string& method, const std::string& text) {
    // A message with another name is logged and does not advance the list.
    if (method == kReportMethod) ExternalCall(text);
    else engine::log().warn("PermitControl: the activity sent \"{}\", which this component does not take", method);
}

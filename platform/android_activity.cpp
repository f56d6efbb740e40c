/*
 * Plays an activity that answers permission questions from a table and reports finished requests
 * later. A request records any grant at once and queues a report with its due frame; beforeUpdate
 * takes out the due reports and send delivers them to the registered object's receivers. The
 * callback names are looked up at delivery, so a report queued before InitPermissionBack still
 * reaches the object registered by then.
 */
#include "platform/android_activity.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <algorithm>

namespace platform {

void AndroidActivity::InitCSJ(const std::string& appId) { calls_.push_back({"InitCSJ", {appId}}); }

void AndroidActivity::InitPermissionBack(const std::string& objectName, const std::string& methodName) {
    calls_.push_back({"InitPermissionBack", {objectName, methodName}});
    callbackObject_ = objectName;
    callbackMethod_ = methodName;
}

const PermissionAnswer& AndroidActivity::answerFor(const std::string& permission) const {
    auto it = answers_.find(permission);
    return it == answers_.end() ? defaultAnswer_ : it->second;
}

std::int32_t AndroidActivity::GetIsPermission(const std::string& permission) {
    calls_.push_back({"GetIsPermission", {permission}});
    // A grant outweighs the table: once granted, a permission answers 0 even if setAnswer changes
    // its entry later.
    return granted_.count(permission) ? 0 : answerFor(permission).isPermission;
}

void AndroidActivity::requestExternalStorage(const std::string& permission, std::int32_t requestCode) {
    calls_.push_back({"requestExternalStorage", {permission, std::to_string(requestCode)}});
    const PermissionAnswer& answer = answerFor(permission);
    // Takes effect inside the call, so GetIsPermission answers 0 before the report arrives, or
    // when none is sent.
    if (answer.grant) granted_.insert(permission);
    if (!answer.report) return;
    // Due on a later frame even when asked from inside a frame's delivery.
    pending_.push_back({answer.grant ? kGranted : kDenied, permission, world_.time().frameCount + reportDelayFrames_});
}

std::vector<ActivityCall> AndroidActivity::callsOf(std::string_view method) const {
    std::vector<ActivityCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [&](const ActivityCall& c) { return c.method == method; });
    return out;
}

void AndroidActivity::beforeUpdate(engine::World& world) {
    long now = world.time().frameCount;
    // Take the due reports out first: a receiver's answer may queue new ones.
    std::vector<Report> due;
    // Stable, so reports go out in the order they were requested: at frame 10, due frames 10, 12,
    // 9 become 10, 9 and then 12, which stays queued.
    auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                        [now](const Report& r) { return r.dueFrame <= now; });
    std::move(pending_.begin(), notDue, std::back_inserter(due));
    pending_.erase(pending_.begin(), notDue);
    for (const Report& r : due) send(r);
}

// Like the engine player's message to an object by name: the first live,
// active object of that name gets the message on each of its receivers.
void AndroidActivity::send(const Report& report) {
    if (callbackObject_.empty()) {
        engine::log().warn("android activity: no report callback registered; report for {} dropped",
                           report.permission);
        return;
    }
    // Collected before any message goes out, and held as Refs, because a receiver may destroy
    // others while it handles its message.
    std::vector<engine::Ref<engine::Component>> receivers;
    const engine::GameObject* target = nullptr;
    for (engine::Component* c : world_.allComponents()) {
        if (!c || c->destroyed()) continue;
        const engine::GameObject& object = c->gameObject();
        // Until a target is found the name and active state decide; after that only components of
        // that same object pass.
        if (target ? &object != target : (object.name() != callbackObject_ || !object.activeInHierarchy())) continue;
        if (!dynamic_cast<ActivityMessageReceiver*>(c)) continue;
        // Set only once a receiver is found, so a namesake without one does not hide a later
        // object that has one.
        target = &object;
        receivers.emplace_back(c);
    }
    if (receivers.empty()) {
        engine::log().warn("android activity: no active object \"{}\" takes {}; report for {} dropped",
                           callbackObject_, callbackMethod_, report.permission);
        return;
    }
    for (auto& ref : receivers)
        if (engine::Component* c = ref.get(); c && !c->destroyed())
            dynamic_cast<ActivityMessageReceiver*>(c)->OnActivityMessage(callbackMethod_, report.text);
}

}  // namespace platform

#pragma once
// Stand-in for the app's Android activity, the Java side the app calls
// through the engine's player. It answers the permission questions from a
// configurable table, records every call in order (tests and a person can
// read them), and sends its reports the way the real activity does: as a
// named message to a scene object found by name, on a later frame, never
// inside the call that caused it.
#include "engine/core/world.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A component that takes the messages the activity sends to its object.
class ActivityMessageReceiver {
public:
    virtual ~ActivityMessageReceiver() = default;
    virtual void OnActivityMessage(const std::string& method, const std::string& text) = 0;
};

// How the activity treats one permission.
struct PermissionAnswer {
    std::int32_t isPermission = 1;  // what "GetIsPermission" answers; non-zero: still to be requested
    bool grant = true;              // the player's choice when asked; once granted the answer becomes 0
    bool report = true;             // whether a finished request is reported back at all
};

// One call the app made on the activity, its arguments as texts.
struct ActivityCall {
    std::string method;
    std::vector<std::string> args;
};

class AndroidActivity : public engine::System {
public:
    // The report texts of a finished request.
    static constexpr const char* kGranted = "0";
    static constexpr const char* kDenied = "-1";

    explicit AndroidActivity(engine::World& world) : world_(world) {}

    // The app's current activity, or null where the program runs without one.
    static AndroidActivity* current(engine::World& world) { return world.system<AndroidActivity>(); }

    // The activity's methods. "InitCSJ" starts the advertising network's SDK
    // on the Java side; here it is only recorded.
    void InitCSJ(const std::string& appId);
    void InitPermissionBack(const std::string& objectName, const std::string& methodName);
    std::int32_t GetIsPermission(const std::string& permission);
    void requestExternalStorage(const std::string& permission, std::int32_t requestCode);

    // Configuration: answers per permission (others get the default) and how
    // many frames pass before a report is sent (at least one).
    void setAnswer(const std::string& permission, PermissionAnswer answer) { answers_[permission] = answer; }
    void setDefaultAnswer(PermissionAnswer answer) { defaultAnswer_ = answer; }
    void setReportDelayFrames(int frames) { reportDelayFrames_ = frames < 1 ? 1 : frames; }

    // What the app asked, in order; and the calls of one method.
    const std::vector<ActivityCall>& calls() const { return calls_; }
    std::vector<ActivityCall> callsOf(std::string_view method) const;
    std::size_t pendingReports() const { return pending_.size(); }

    // Sends the reports that are due.
    void beforeUpdate(engine::World& world) override;

private:
    struct Report {
        std::string text;
        std::string permission;
        long dueFrame;
    };

    const PermissionAnswer& answerFor(const std::string& permission) const;
    void send(const Report& report);

    engine::World& world_;
    std::map<std::string, PermissionAnswer> answers_;
    PermissionAnswer defaultAnswer_;
    std::set<std::string> granted_;
    int reportDelayFrames_ = 1;
    std::string callbackObject_;
    std::string callbackMethod_;
    std::vector<ActivityCall> calls_;
    std::vector<Report> pending_;
};

}  // namespace platform

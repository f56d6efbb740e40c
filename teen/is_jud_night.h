#pragma once
// IsJudNight: the remote night-block switch. When created it asks the app's
// web server once for "/app-fcm.txt", a text of name=value pairs separated
// by ","; the pair named "isJudNight" turns the night block on with 1. Until
// the answer is handled the switch reads -1; a failed request, an empty or
// malformed file or a missing name leave it at 0 (off).
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <cstddef>
#include <cstdint>
#include <string>

class IsJudNight : public engine::Component {
public:
    static engine::Ref<IsJudNight> nInstace;

    std::string typeName() const override { return "IsJudNight"; }

    static constexpr const char* Path = "/app-fcm.txt";
    // The switch's name in the remote file. (Named switchName because
    // typeName is every component's type-name hook.)
    static inline const std::string switchName = "isJudNight";

    std::int32_t dicNumber = -1;
    // The largest switch file accepted; a longer one is aborted (night block off).
    std::size_t maxSwitchBytes = 4096;

    // The switch's value in the file's text: the first piece that contains
    // the name, its value after "=" as an integer (spaces and line ends
    // around it allowed); 0 when there is none or it is not an integer.
    static std::int32_t ReadSwitch(const std::string& text);

protected:
    void awake() override;
};

#pragma once
// The teen mode's fixed values and texts beside GameConfig's.
#include <string>

namespace FCM {

inline constexpr int kOnLineTime = 5400;  // seconds a day, every day of the week
inline constexpr int kNightStarTime = 22;
inline constexpr int kEndMorning = 8;

// The password-reset help: one paragraph asking the user to write to the
// support address with the subject "【青少年模式密码重置】".
std::string ResetHelpText(const std::string& supportEmail);

}  // namespace FCM

#pragma once
// The guardian password: the rules for a new one and its stored form under
// "FCM_PassWord" (a hash, see fcm_password.h). GameConfig::IsPasword checks
// an entry against it and against the support's service code.
#include <string>

namespace FCM {

inline const std::string PassWordKey = "FCM_PassWord";
inline constexpr int kMinPassWordLength = 4;  // characters

inline const std::string kTooShortText = "密码长度不够，请输入4位数!";
inline const std::string kMismatchText = "两次密码不一致，请重新输入!";
inline const std::string kWrongOldText = "旧密码输入错误，请重新输入!";
inline const std::string kWrongText = "密码错误，请重新输入!";
// The lock's close button while the lock is due: only the password lifts it.
inline const std::string kLockStaysText = "时间锁未解除，需监护人输入密码";
// Shown only when the password cannot be hashed (no memory): nothing is stored.
inline const std::string kNotSavedText = "密码保存失败，请重试!";

// The error line's text for a new password entered twice; "" when it is acceptable.
std::string NewPassWordError(const std::string& first, const std::string& repeat);
// Stores the hash of `password`; false (nothing stored) when it cannot be hashed.
bool StorePassWord(const std::string& password);
// The configured service code when it is four digits; "" when none is usable.
std::string ServiceCode();

}  // namespace FCM

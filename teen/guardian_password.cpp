#include "teen/guardian_password.h"

#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "shell/core/app_settings.h"
#include "shell/core/game_config.h"
#include "teen/fcm_data_save.h"
#include "teen/fcm_password.h"

#include <algorithm>

namespace FCM {

std::string NewPassWordError(const std::string& first, const std::string& repeat) {
    if (engine::utf8Length(first) < static_cast<std::size_t>(kMinPassWordLength)) return kTooShortText;
    if (first != repeat) return kMismatchText;
    return {};
}

bool StorePassWord(const std::string& password) {
    std::string hash = PasswordHash::Hash(password);
    if (hash.empty()) return false;
    DataSave::SetSaveData(PassWordKey, hash);
    return true;
}

std::string ServiceCode() {
    const std::string& code = AppSettings::current().fcmServiceCode;
    if (code.empty()) return {};
    const bool fourDigits = code.size() == 4 && std::all_of(code.begin(), code.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!fourDigits) {
        static bool warned = false;  // once a run; the value itself is never logged
        if (!warned) engine::log().warn("teen mode: the service code setting is not four digits; it is not used");
        warned = true;
        return {};
    }
    return code;
}

}  // namespace FCM

bool GameConfig::IsPasword(const std::string& nPassWord) {
    const std::string code = FCM::ServiceCode();
    if (!code.empty() && FCM::SameText(code, nPassWord)) return true;

    const std::string stored = FCM::DataSave::GetSaveData(FCM::PassWordKey);
    if (stored.empty()) return false;  // no password set: nothing matches, not even an empty entry
    if (FCM::PasswordHash::IsHash(stored)) return FCM::PasswordHash::Verify(stored, nPassWord);
    // A plain password left by an earlier version: compared as it is, and
    // replaced by its hash on its first successful use.
    if (!FCM::SameText(stored, nPassWord)) return false;
    if (!FCM::StorePassWord(nPassWord)) engine::log().warn("teen mode: the old plain password stays until it can be hashed");
    return true;
}

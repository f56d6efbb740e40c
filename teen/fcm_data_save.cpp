/*
 * Reads and writes the teen mode's values by key in whichever settings store is bound at the time
 * of the call. Every method gets the store from one helper, which logs the key when there is none,
 * so callers need no check of their own.
 */
#include "teen/fcm_data_save.h"

#include "engine/core/log.h"
#include "shell/data/progress_store.h"

namespace FCM {

namespace {

// Looked up afresh on each call and not cached, so a store bound later is picked up. The result
// may be null.
engine::SettingsStore* fcmStore(const std::string& key) {
    engine::SettingsStore* s = ProgressStoreBinding::current();
    if (!s) engine::log().error("FCM.DataSave: no settings store is bound; \"{}\" is not kept", key);
    return s;
}

}  // namespace

void DataSave::SetSaveData(const std::string& saveName, const std::string& Data) {
    if (auto* s = fcmStore(saveName)) {
        s->setString(saveName, Data);
        s->flush();
    }
}

void DataSave::SetSaveData(const std::string& saveName, int Data) {
    if (auto* s = fcmStore(saveName)) {
        s->setInt(saveName, Data);
        s->flush();
    }
}

void DataSave::SetSaveData(const std::string& saveName, float Data) {
    if (auto* s = fcmStore(saveName)) {
        s->setFloat(saveName, Data);
        s->flush();
    }
}

std::string DataSave::GetSaveData(const std::string& saveName) {
    auto* s = fcmStore(saveName);
    // A missing key and a missing store both read as "", so the caller cannot tell them apart; the
    // number getters do the same with 0.
    return s ? s->getString(saveName, "") : std::string();
}

int DataSave::GetSaveDataInt(const std::string& saveName) {
    auto* s = fcmStore(saveName);
    return s ? s->getInt(saveName, 0) : 0;
}

float DataSave::GetSaveDataFloat(const std::string& saveName) {
    auto* s = fcmStore(saveName);
    return s ? s->getFloat(saveName, 0) : 0.0f;
}

}  // namespace FCM

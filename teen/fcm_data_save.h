#pragma once
// FCM::DataSave: the teen mode's thin wrappers over the settings store. Keys
// are used as given, without a prefix; every write is flushed at once. The
// store is the program's (the one bound through ProgressStoreBinding); with
// none bound, reads give the defaults and writes are dropped, both logged.
#include <string>

namespace FCM {

class DataSave {
public:
    static void SetSaveData(const std::string& saveName, const std::string& Data);
    static void SetSaveData(const std::string& saveName, const char* Data) { SetSaveData(saveName, std::string(Data)); }
    static void SetSaveData(const std::string& saveName, int Data);
    static void SetSaveData(const std::string& saveName, float Data);

    static std::string GetSaveData(const std::string& saveName);  // "" when missing
    static int GetSaveDataInt(const std::string& saveName);       // 0 when missing
    static float GetSaveDataFloat(const std::string& saveName);   // 0 when missing
};

}  // namespace FCM

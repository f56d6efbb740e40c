#pragma once
// DataSave: the two progress values every game shares, kept in the settings
// store under a game id text that the caller passes (some games pass their
// number, some their name; the two name different keys):
//   "MaxLeve" + GameID                    highest level reached (missing = 0)
//   "BestScore_" + GameID + "_" + level   best (lowest) time; 0 = no time yet
// Every write is flushed at once. The store is the one bound through
// ProgressStoreBinding (the program binds its own at start-up); with none
// bound, reads give the defaults and writes are dropped, both logged.
#include <string>

class DataSave {
public:
    static inline const std::string MaxLeve = "MaxLeve";
    static inline const std::string BestScore = "BestScore_";

    // Raises the stored highest level to nLeve; never lowers it.
    static void SetMaxLeve(const std::string& GameID, int nLeve);
    // The highest level, at least 1 (a first read stores 1).
    static int GetMaxLeve(const std::string& GameID);
    // The stored highest level as it stands, 0 when none is stored (or a
    // value of another type is); reads only, so a player who has passed
    // nothing stays at 0.
    static int GetPassedLeve(const std::string& GameID);

    // Keeps the lower of the stored best time and nScore; returns the best
    // time now stored. A score of 0 (or below) never replaces a stored time,
    // since 0 reads as "no time" and would erase the record.
    static int SetBestTime(const std::string& GameID, int nLeve, int nScore);
    // The stored best time, 0 when there is none.
    static int GetBestTime(const std::string& GameID, int nLeve);

    // The best-time key prefix: "BestScore_" + GameID + "_".
    static std::string timeSplicing(const std::string& GameID);
};

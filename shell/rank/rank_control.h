#pragma once
// RankControl: the leaderboard client. It sends the all-games query, the
// one-game query and result submissions to the app's web server, caches the
// ranks per game for the app run, and refreshes the hub's rank lines after
// every answer.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "shell/net/network_tool.h"
#include "shell/rank/rank_data.h"

#include <map>
#include <string>

class RankControl : public engine::Component {
public:
    static engine::Ref<RankControl> Instance;

    std::string typeName() const override { return "RankControl"; }

    std::map<int, RankData> rank_datas;  // game id -> ranks

    // The all-games query; its answer goes to LoadBack.
    void Load();
    // The all-games query again when it went out and failed (the server was
    // unreachable at start), so the hub's lines fill once it is back; nothing
    // before the first query, while one is on its way, or once one was answered.
    void LoadIfMissed();
    // The one-game query. `callback` (optional) gets the transport result and
    // Get(game_id) after the answer is taken in.
    void Load(int game_id, ToolEvent<RankData> callback);
    // Submits a final result; the answer is handled as the one-game query's.
    void Save(int game_id, int value1, int value2, ToolEvent<RankData> callback = {});
    // The cached record, or a fresh one (all ranks -1) that is not cached.
    RankData Get(int game_id) const;
    void LoadBack(bool flag, const std::string& data);
    void UIRefresh();

    // Takes in an answer: "code" 0 and "data" an array (all games) or one
    // rank object; anything else changes nothing. A bad rank object ends the
    // parse (logged); records updated before it stay updated.
    void ParseAnswer(const std::string& data, bool many);

protected:
    void onEnable() override;

private:
    // plat_id, chnl_id[, game_id], city, province, key
    std::string query(const char* path, const int* game_id) const;
    void sendOne(const std::string& url, int game_id, ToolEvent<RankData> callback);
    bool published_ = false;
    bool askedAll_ = false;     // the all-games query went out at least once
    bool allInFlight_ = false;  // one is on its way
    bool answeredAll_ = false;  // one came back from the server
};

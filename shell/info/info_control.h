#pragma once
// InfoControl: the app information. At start it downloads the app's
// information file (JSON keyed by channel id) and keeps what the member of
// this build's channel says: feature switches, the advertising networks and
// their weights, the recommended games and the newest version. When the
// download fails, the app's own copy (the resource "info") is read instead.
// Lives on the persistent root; loads once per app run.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "shell/info/recom_data.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class InfoControl : public engine::Component {
public:
    static engine::Ref<InfoControl> Instance;

    std::string typeName() const override { return "InfoControl"; }

    bool is_load = false;
    std::int32_t vrf_flag = 0;
    std::int32_t ads_flag = 0;
    std::int32_t rcm_flag = 0;
    std::int32_t upd_flag = 0;  // 0 off, 1 offer an update, 2 force it
    std::int32_t frm_flag = 0;
    std::int32_t shr_flag = 0;
    std::int32_t save_flag = 0;
    std::int32_t rank_flag = 0;
    std::string ver_new = AppVersion();
    std::string ver_now = AppVersion();
    std::string upd_url, frm_url, save_url, rank_url, qq_group;
    std::vector<std::string> ads_list;
    std::map<std::string, std::int32_t> ads_dict;
    std::vector<RecomData> rcm_list;
    bool need_upd = false;

    // The largest information file accepted; a longer download is aborted
    // and the app's own copy is read instead.
    std::size_t maxInfoBytes = 1024 * 1024;

    // Downloads the information file; Callback gets the answer.
    void Load();
    // Falls back to the resource "info" on failure, parses, marks the
    // information loaded and lets the hub controller choose its panel.
    void Callback(bool flag, std::string data);
    // True when the channel's member was read through to the end. Stops at
    // the first bad member (logged); what was read before it stays.
    bool ParseData(const std::string& data);

    bool IsLoad() const { return is_load; }
    bool IsVerify() const { return vrf_flag > 0; }
    bool CanAds() const { return ads_flag > 0; }
    bool CanRcm() const { return rcm_flag != 0 && !rcm_list.empty(); }
    bool CanUpd() const { return upd_flag != 0 && !upd_url.empty(); }
    bool ForceUpd() const { return upd_flag == 2 && need_upd && !upd_url.empty(); }
    bool NeedUpd() const { return need_upd; }
    bool CanFrm() const { return frm_flag != 0 && !frm_url.empty(); }
    bool CanShr() const { return shr_flag != 0; }
    bool CanSave() const { return save_flag != 0 && !save_url.empty(); }
    bool CanRank() const { return rank_flag != 0 && !rank_url.empty(); }
    const std::string& VerNew() const { return ver_new; }
    const std::string& VerNow() const { return ver_now; }
    const std::string& UpdUrl() const { return upd_url; }
    const std::string& FrmUrl() const { return frm_url; }
    const std::string& SaveUrl() const { return save_url; }
    const std::string& RankUrl() const { return rank_url; }
    const std::string& QqGroup() const { return qq_group; }
    const std::vector<std::string>& AdsList1() const { return ads_list; }
    // A fresh weighted-random order of the networks of ads_dict (drawn from
    // the world's random source), or ads_list when that gives nothing.
    std::vector<std::string> AdsList2();
    const std::vector<RecomData>& RcmList() const { return rcm_list; }

    // The app's own version text.
    static std::string AppVersion();

protected:
    void awake() override;
    void onEnable() override;

private:
    bool loadStarted_ = false;
};

#pragma once
// CallAdvert: the contract every advertising network's adapter offers the
// advert façade. An adapter keeps at most one loaded advert per kind, starts
// a load whenever it is asked for something it does not have, and turns the
// network's events into one result for the callback of the advert it showed.
#include "ads/advert_type.h"
#include "engine/core/component.h"

#include <string>

class CallAdvert : public engine::Component {
public:
    std::string typeName() const override { return "CallAdvert"; }

    std::string name;  // the registered name, set by Init
    AdCallback call;   // the callback of the advert on screen, or none

    // Remembers `name` and forgets any waiting callback; adapters extend it
    // to start their network.
    virtual void Init(const std::string& name);
    virtual void HideBanner(const std::string& name) = 0;
    virtual void HideNative(const std::string& name) = 0;
    virtual bool ShowBanner(int width, int height, int pos, const std::string& name) = 0;
    virtual bool ShowNative(int width, int height, int pos, const std::string& name) = 0;
    // Whether an advert of the kind is loaded; starts a load when not.
    virtual bool CanInsert() = 0;
    virtual bool CanReward() = 0;
    // Shows the loaded advert and keeps `call` for its result; false (and a
    // load started) when none is loaded. A rewarded video shown with
    // `grantsReward` false (nothing follows it) promises the player nothing.
    virtual bool ShowInsert(AdCallback call) = 0;
    virtual bool ShowReward(AdCallback call, bool grantsReward = true) = 0;

    void SetCallback(AdCallback call);
    // Calls the waiting callback once with (name, type) and forgets it; a
    // later result finds none and reports nothing.
    void DoCallback(AdvertType type);

    // An advert of this network is on screen (from a successful show to its close).
    bool AdvertOpen() const { return advertOpen_; }

protected:
    // The steps of a show before the network is asked to put the advert on
    // screen: a second show while an advert is still open would take over its
    // callback, and that advert's result would never be reported, so it is
    // refused (false, logged under `what`); otherwise `call` is kept and the
    // advert counts as open.
    bool BeginShow(const char* what, AdCallback call);
    // The close of the advert on screen: no longer open, and `type` reported
    // to its callback.
    void EndShow(AdvertType type);

private:
    bool RefuseWhileOpen(const char* what) const;

    bool advertOpen_ = false;
};

/*
 * Brackets the component's life with a page begin and end, keeping the name from awake so both
 * match even if dicGame changes.
 */
#include "analytics/um_time_tj.h"

#include "analytics/call_umeng.h"

void UmTimeTJ::awake() {
    nGameName = GameData::dicGame;
    if (auto* umeng = CallUmeng::Instance.get()) umeng->PageTJ(ToString(nGameName));
}

void UmTimeTJ::onDestroy() {
    if (auto* umeng = CallUmeng::Instance.get()) umeng->ClosePageTJ(ToString(nGameName));
}

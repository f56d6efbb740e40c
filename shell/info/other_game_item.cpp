#include "shell/info/other_game_item.h"

#include "analytics/call_umeng.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/net/image_download.h"
#include "engine/ui/graphic.h"
#include "platform/url_opener.h"
#include "shell/info/server_url.h"

namespace {

void SetText(engine::GameObject& item, const char* child, const std::string& value) {
    engine::GameObject* o = item.findChild(child);
    auto* text = o ? o->getComponent<engine::Text>() : nullptr;
    if (text) text->text = value;
    else engine::log().warn("more-games item {} has no text \"{}\"", item.path(), child);
}

}  // namespace

void OtherGameItem::InitData(const RecomData& data) {
    SetText(gameObject(), "TextType", data.Name);
    SetText(gameObject(), "TextBody", data.Desc);
    name = data.Name;
    downUrl = data.Url;
    imgUrl = data.Icon;
    // The fields are set before the object is switched on, because onEnable needs imgUrl to
    // request the icon.
    gameObject().setActive(true);
    // Already enabled before it had an address (the scene showed it): fetch now.
    if (isActiveAndEnabled()) FetchIcon();
}

void OtherGameItem::onEnable() { FetchIcon(); }

void OtherGameItem::FetchIcon() {
    if (iconRequested_ || imgUrl.empty()) return;
    iconRequested_ = true;
    engine::GameObject* o = gameObject().findChild("Img");
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::log().warn("more-games item {} has no image \"Img\"", gameObject().path());
        return;
    }
    engine::Ref<engine::Image> target(image);
    // Kept at twice the size it is shown at, never at the full size it came in.
    engine::downloadImage(
        *this, ResolveServerUrl(imgUrl),
        [target](std::shared_ptr<const engine::ImageData> picture) {
            auto* img = target.get();
            if (!picture || !img) return;  // keeps the scene's image
            img->picture = std::move(picture);
            img->preserveAspect = true;
            img->setColor({1, 1, 1, 1});  // the icon as it is, untinted
        },
        engine::fitFor(*image));
}

void OtherGameItem::DownClick() {
    platform::UrlOpener::Open(ResolveServerUrl(downUrl));
    // The link is opened first; the click is reported only while a CallUmeng exists.
    if (auto* umeng = CallUmeng::Instance.get()) umeng->GameClick("Android_" + name);
}

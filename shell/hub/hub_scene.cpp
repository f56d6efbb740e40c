#include "shell/hub/hub_scene.h"

#include "analytics/call_umeng.h"
#include "ads/ads_builders.h"
#include "analytics/um_time_tj.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "platform/player_notice.h"
#include "shell/core/app_settings.h"
#include "shell/feedback/feedback_widgets.h"
#include "shell/feedback/not_panel_anima.h"
#include "shell/hub/not_destroy.h"
#include "shell/hub/scene_load.h"
#include "shell/hub/startup.h"
#include "shell/hub/upper_canvas_controy.h"
#include "shell/info/info_builders.h"
#include "shell/lock/lock_builders.h"
#include "shell/rank/rank_builders.h"
#include "shell/platform/permit_control_builder.h"
#include "shell/play/member_action.h"
#include "shell/sound/sound_controls_builder.h"
#include "shell/ui/widgets.h"
#include "teen/call_fcm.h"

#include <array>

using engine::GameObject;
using engine::Vec2;
using G = GameData::GameName;

namespace {

// One row of the card table. The click is a member pointer because no SceneLoad exists when the
// table is defined; BuildCard binds it to the hub it is given.
struct HubCard {
    const char* button;  // object name, also the scene path's last part
    G game;
    const char* blurb;
    void (SceneLoad::*click)();
};

// Row order is display order: rows 0 to 3 fill the first page, 4 to 7 the second, 8 and 9 the
// third. The size is written out, so it must change with the rows; a size too large would leave
// rows with null names.
constexpr std::array<HubCard, 10> kCards{{
    {"NWBT", G::女娲补天, "补全立方体的展开图", &SceneLoad::NWBTClick},
    {"SZHRD", G::数值华容道, "滑动数字，复原顺序", &SceneLoad::SZHRDClick},
    {"YXMP", G::异行谜盘, "推动数字块到目标", &SceneLoad::YXMPClick},
    {"MHXW", G::摸黑校位, "滑动行列，归齐颜色", &SceneLoad::MHXWClick},
    {"XZPT", G::旋转拼图, "旋转方块，拼出四色", &SceneLoad::XZPTClick},
    {"HBDD", G::黑白迭代, "翻转格子，匹配图案", &SceneLoad::HBDDClick},
    {"HBWS", G::黑白无双, "立体翻转，全部变白", &SceneLoad::HBWSClick},
    {"SZLX", G::数字连线, "按数字顺序连满格子", &SceneLoad::SZLXClick},
    {"FKMT", G::方块迷途, "推动方块，覆盖星星", &SceneLoad::FKMTClick},
    {"OtherGame", G::更多游戏, "更多精彩推荐", &SceneLoad::OtherGame},
}};
constexpr int kCardsPerPage = 4;
constexpr Vec2 kCardSize{308, 340};

// One game card: a rounded card with a coloured badge, the name and a blurb.
void BuildCard(GameObject& page, SceneLoad& hub, const HubCard& entry, Vec2 pos) {
    int number = static_cast<int>(entry.game);
    std::string name = ToString(entry.game);
    engine::Button& btn = widgets::button(page, entry.button, "", pos, kCardSize, widgets::ButtonKind::Secondary);
    // The card draws its own name label, so the button's built-in one is hidden. This relies on
    // widgets::button making a child called "Text".
    btn.gameObject().find("Text")->setActive(false);
    btn.onClick.add(play::MemberAction(hub, entry.click));
    GameObject& card = btn.gameObject();
    // The entry for more games is not a puzzle, so it takes the muted colour and a plus sign
    // instead of a game colour and a first character.
    engine::Color color = entry.game == G::更多游戏 ? theme::inkMuted : theme::gameColor(number);
    auto& badge = widgets::rect(card, "Badge", {0, 62}, {132, 132}, color);
    badge.shape.shape = engine::Shape::RoundedRect;
    badge.shape.cornerRadius = 36;
    // Keeps the badge from catching the pointer, so a press on it goes to the card.
    badge.raycastTarget = false;
    // Three bytes hold one common Chinese character in UTF-8, so a name beginning with 女 gives
    // just that. A name starting with a Latin letter would need a different cut.
    std::string glyph = entry.game == G::更多游戏 ? "+" : name.substr(0, 3);  // first character (UTF-8)
    widgets::label(badge.gameObject(), "Glyph", glyph, {0, 0}, {132, 132}, 64, theme::onPrimary, true);
    widgets::label(card, "Name", name, {0, -52}, {280, 52}, 34, theme::ink, true);
    auto& blurb = widgets::label(card, "Desc", entry.blurb, {0, -106}, {270, 40}, theme::captionSize, theme::inkMuted);
    // With wrapping off, a long blurb shrinks towards size 18 on its single line.
    blurb.minFontSize = 18;
    blurb.wrap = false;
}

// Builds the pages and the pager under one HubPanel. SceneLoad::awake takes each child not named
// "fyPanel" as a page, in child order, so another helper object placed directly here would become
// an extra page.
void BuildPages(GameObject& canvas) {
    GameObject& hubPanel = widgets::node(canvas, "HubPanel", {0, -40}, {720, 960});
    auto& hub = hubPanel.addComponent<SceneLoad>();
    // Rounds up: 10 cards at 4 a page give (10 + 3) / 4 = 3 pages.
    int pages = (static_cast<int>(kCards.size()) + kCardsPerPage - 1) / kCardsPerPage;
    for (int p = 0; p < pages; ++p) {
        GameObject& page = widgets::fill(hubPanel, "Page" + std::to_string(p + 1));
        for (int i = 0; i < kCardsPerPage; ++i) {
            int index = p * kCardsPerPage + i;
            // The last page is only part full: its indexes start at 8 and the loop leaves at 10.
            if (index >= static_cast<int>(kCards.size())) break;
            // Slots run left to right, then top to bottom: 0 is upper left, 3 lower right. Half a
            // card plus half a gap on each side of the centre leaves one full gap between
            // neighbours, and the added 70 lifts the grid.
            Vec2 pos{(i % 2 == 0 ? -1.0f : 1.0f) * (kCardSize.x / 2 + theme::gap / 2),
                     (i < 2 ? 1.0f : -1.0f) * (kCardSize.y / 2 + theme::gap / 2) + 70};
            BuildCard(page, hub, kCards[index], pos);
        }
    }
    GameObject& pager = widgets::node(hubPanel, "fyPanel", {0, -400}, {720, 110});
    engine::Ref<SceneLoad> hubRef(hub);
    widgets::button(pager, "UpBtn", "上一页", {-230, 0}, {180, 84}, widgets::ButtonKind::Primary, [hubRef] {
        if (auto* h = hubRef.get()) h->upPanelClick();
    });
    widgets::button(pager, "NextBtn", "下一页", {230, 0}, {180, 84}, widgets::ButtonKind::Primary, [hubRef] {
        if (auto* h = hubRef.get()) h->nextPanelClick();
    });
    // Left empty here; SceneLoad::Refresh writes the page number and count.
    hub.nText.reset(&widgets::label(pager, "PageText", "", {0, 0}, {240, 60}, theme::bodySize, theme::inkMuted));
}

// Builds the overlay that holds the tips dialog and the dialog for more games. It hangs under the
// persistent root, so both can be opened in any scene while that root lives.
void BuildUpperCanvas(GameObject& root, NotDestroy& notDestroy) {
    GameObject& upper = widgets::fill(root, "UpperCanvas");
    auto& control = upper.addComponent<UpperCanvasControy>();

    // Tall enough for a few lines of tips (the hub's guide has six) above its
    // button; a longer text shrinks to fit rather than running into the button.
    constexpr Vec2 kTipCard{600, 600};
    GameObject& tip = widgets::dialog(upper, "TSPanel", kTipCard);
    tip.find("Body")->getComponent<engine::Text>()->minFontSize = theme::captionSize;
    engine::Ref<UpperCanvasControy> ref(control);
    // Placed from the card's lower edge: a height of 600 puts the edge at -300 and the button's
    // centre at -210.
    widgets::button(tip, "CloseBtn", "知道了", {0, -kTipCard.y / 2 + 90}, {260, theme::buttonHeight},
                    widgets::ButtonKind::Primary, [ref] {
                        if (auto* c = ref.get()) c->HidTsPanel();
                    });
    control.tsPanel.reset(&tip);

    GameObject& other = widgets::dialog(upper, "OtherPanel", {640, 900});
    other.find("title")->getComponent<engine::Text>()->text = "更多游戏";
    widgets::button(other, "CloseBtn", "关闭", {0, -450 + 90}, {260, theme::buttonHeight},
                    widgets::ButtonKind::Secondary, [ref] {
                        if (auto* c = ref.get()) c->HidOtherGame();
                    });
    BuildOtherGamePanel(other);
    control.otherPanel.reset(&other);
    // Hands the whole overlay to NotDestroy, whose ShowCreate switches it on or off together with
    // both dialogs.
    notDestroy.createObj.emplace_back(&upper);
}

}  // namespace

// Returns the table's own string literal, so the pointer stays valid for the whole run and the
// caller must not free it. Callers must handle null, which the hub's own id gives.
const char* CardName(GameData::GameName game) {
    for (const HubCard& entry : kCards)
        if (entry.game == game) return entry.button;
    return nullptr;
}

void BuildMainCamera(engine::World& world) {
    GameObject& cam = world.createObject("Main Camera");
    cam.setLocalPosition({0, 0, -10});
    auto& camera = cam.addComponent<engine::Camera>();
    camera.backgroundColor = theme::background;
}

void BuildPersistentRoot(engine::World& world) {
    engine::Canvas& canvas = engine::createCanvas(world, "GameRoot", 50);
    GameObject& root = canvas.gameObject();
    auto& notDestroy = root.addComponent<NotDestroy>();

    GameObject& services = world.createObject("Services", &root);
    services.addComponent<CallUmeng>().appKey = AppSettings::current().analyticsKey;
    BuildInfoControl(services);
    BuildRankServices(services);  // RankControl, then PosControl
    // AdsControl registers and starts the advert networks; the app information orders them.
    OrderAdvertsByAppInformation(BuildAdsControl(services));

    // Hub-only decorations of the root: hidden while a game is played.
    GameObject& hubOnly = widgets::fill(root, "HubOnly");
    widgets::label(hubOnly, "Version", "v" PUZZLES_VERSION, {0, -640 + 36}, {300, 40}, theme::captionSize,
                   theme::inkMuted);
    notDestroy.HidObj.emplace_back(&hubOnly);
    // After NotDestroy: a second copy of the root is marked for destruction as
    // it wakes, so its sound control never starts a second music player.
    BuildSoundControls(root, hubOnly);

    BuildUpperCanvas(root, notDestroy);
    BuildToast(root);  // last, so a toast floats over every panel
    platform::PlayerNotice::SetHandler(&NotPanelAnima::Show);  // what the platform cannot do, said in the toast
}

void BuildHubScene(engine::World& world) {
    BuildMainCamera(world);
    // Runs on every load of the hub, so a return from a game builds a second root, which
    // NotDestroy::awake then removes.
    BuildPersistentRoot(world);

    engine::Canvas& canvas = engine::createCanvas(world, "Canvas", 0);
    GameObject& c = canvas.gameObject();
    c.addComponent<BasicSetup>();
    c.addComponent<EngineTelemetryOff>();
    c.addComponent<UmTimeTJ>();
    // In this scene Escape closes an open dialog or else quits; with the flag off it would return
    // to the hub.
    c.addComponent<EscapeKey>().quitOnEscape = true;

    GameObject& header = widgets::node(c, "Header", {0, 520}, {720, 200});
    widgets::label(header, "Title", "逻辑谜题合集", {0, 20}, {640, 90}, theme::titleSize, theme::ink, true);
    widgets::label(header, "Subtitle", "九种谜题 · 动动脑筋", {0, -50}, {640, 44}, theme::bodySize, theme::inkMuted);

    // Must come before the next two calls, which use the pages and the game buttons made here.
    BuildPages(c);
    BuildHomeControl(c);  // the pages are its normal panel
    BuildStarShowPHxt(c);  // a rank line under each game button

    GameObject& debugPanel = widgets::node(c, "DebugPanel", {0, -560}, {680, 120});
    // DebugControl hides this panel when it wakes, and the first WriteText brings it back.
    auto& debug = debugPanel.addComponent<DebugControl>();
    debug.PrintPanel.reset(&debugPanel);
    debug.PrintText.reset(&widgets::label(debugPanel, "PrintText", "", {0, 0}, {660, 110}, theme::captionSize,
                                          theme::inkMuted));
    BuildHubGuideLock(c);  // the locked puzzle guide and the unlock dialog, over the rest of the canvas
    world.createObject("TTGame").addComponent<TTGameOndestroy>();
    BuildPermitControl(world);  // on Android device builds only
    BuildCallFCM(world);  // the teen-mode overlay, once per app run
}


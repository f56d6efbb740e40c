/*
 * Builds the menu canvas in code and returns the record of scene objects the menu screens work on.
 * BuildSlideboxUi creates the root and its MenuEvents first, then calls one builder for each part;
 * a builder parents its objects under the root and stores those needed later in SlideboxUi.
 * Control runs from a tapped button to a method of MenuEvents, and nothing here decides which
 * screen is shown next. Objects are created in drawing order, so moving a builder call changes
 * what covers what.
 */
#include "games/slidebox/menu/slidebox_ui.h"

#include "analytics/um_time_tj.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "games/slidebox/menu/cell_introductions.h"
#include "games/slidebox/menu/menu_events.h"
#include "games/slidebox/slidebox_identity.h"
#include "shell/play/hub_exit.h"
#include "shell/play/member_action.h"
#include "shell/timer/time_manager.h"
#include "shell/ui/theme.h"
#include "shell/ui/widgets.h"

namespace slidebox {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using widgets::ButtonKind;

// Canvas units, 720 × 1280, origin at the centre, y up.
constexpr float kTopBarHeight = 230;
// The top bar spans y 410 to 640. Row one lies at 575 and row two at 468, both inside it and both
// in canvas coordinates, not relative to the bar.
constexpr float kRowOneY = 640 - 65;   // title row of the top bar
constexpr float kRowTwoY = 640 - 172;  // tool row of the top bar
constexpr float kBottomBarHeight = 150;
constexpr float kLevelButtonSide = 132;
const Vec2 kSmallButton{150, 72};
constexpr int kRuleLineSize = 26;
constexpr float kIntroLineY = -455;

engine::Color slideboxColour() { return theme::gameColor(9); }

// A full-screen panel.
GameObject& screenPanel(GameObject& canvas, const std::string& name) { return widgets::fill(canvas, name); }

// A button that calls `press` on the scene's MenuEvents when tapped.
engine::Button& eventButton(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
                            ButtonKind kind, MenuEvents& events, void (MenuEvents::*press)()) {
    return widgets::button(parent, name, text, pos, size, kind, play::MemberAction(events, press));
}

// A level button: its label is its level number, and a press hands that label on.
GameObject& levelButton(GameObject& parent, const std::string& name, const std::string& label, MenuEvents& events) {
    engine::Button& button = widgets::button(parent, name, label, {0, 0}, {kLevelButtonSide, kLevelButtonSide},
                                             ButtonKind::Primary);
    GameObject& o = button.gameObject();
    // The lookup relies on widgets::button naming its label child "Text" and uses the result
    // without a null test; the sound button below depends on the same name.
    auto* text = o.findChild("Text")->getComponent<engine::Text>();
    text->fontSize = theme::headingSize;
    // The handler holds the label, not the number, and reads it at the moment of the press. A
    // button relabelled from "1" to "12" therefore loads level "12" with no new handler. Both
    // references are tested first, so a press after either object has gone does nothing.
    engine::Ref<engine::Text> labelRef(text);
    engine::Ref<MenuEvents> target(events);
    button.onClick.add([target, labelRef] {
        if (target && labelRef) target->BtnLevelLoad(labelRef->text);
    });
    // Starts hidden, for the first button and for spawned ones alike; whoever places a button must
    // also activate it.
    o.setActive(false);
    return o;
}

engine::Text& topTitle(GameObject& panel, const std::string& name, const std::string& text) {
    return widgets::label(panel, name, text, {0, kRowOneY}, {380, 80}, theme::headingSize, theme::ink, true);
}

void buildTopBar(GameObject& canvas, SlideboxUi& ui, MenuEvents& events) {
    GameObject& bar = canvas.world().createObject("TopBar", &canvas);
    auto& rect = bar.addComponent<RectTransform>();
    // Both anchors sit on the top edge, from the left corner to the right one, so a width delta of
    // 0 means the full canvas width. Moving the rect down by half its height, 115, brings its
    // upper edge level with the canvas edge.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, kTopBarHeight};
    rect.setAnchoredPosition({0, -kTopBarHeight / 2});
    bar.addComponent<engine::Image>().setColor(theme::surface);
    ui.topObj = &bar;
    ui.menuHandler.topObj.reset(&rect);

    // Children are placed from the centre of the bar, which lies at canvas y 640 - 115 = 525.
    // Subtracting that from row one gives 575 - 525 = 50, and the button lines up with the first
    // row of the screen panels.
    auto& sound = eventButton(bar, "BtnSound", "声音 开", {250, kRowOneY - (640 - kTopBarHeight / 2)}, kSmallButton,
                              ButtonKind::Secondary, events, &MenuEvents::BtnSound);
    sound.gameObject().findChild("Text")->getComponent<engine::Text>()->fontSize = theme::captionSize;
    ui.btnSoundCtrl.imgSound.reset(sound.gameObject().getComponent<engine::Image>());
}

void buildLevelList(GameObject& canvas, SlideboxUi& ui, MenuEvents& events) {
    GameObject& panel = screenPanel(canvas, "PanelChooseLevel");
    ui.menuHandler.panelChooseLevel.reset(&panel);
    engine::World& world = canvas.world();
    eventButton(panel, "HubBtn", "返回", {-250, kRowOneY}, kSmallButton, ButtonKind::Secondary, events,
                &MenuEvents::BtnHub);
    topTitle(panel, "Title", "方块迷途");
    widgets::label(panel, "Subtitle", "选择关卡", {0, kRowTwoY}, {400, 60}, theme::bodySize, theme::inkMuted);

    // The list fills the screen between the top bar and the bottom bar.
    GameObject& area = world.createObject("ListArea", &panel);
    auto& areaRect = area.addComponent<RectTransform>();
    // Taking 150 off the stretched height and shifting up by half of that, 75, leaves the top edge
    // where it was and lifts the bottom edge to y -490, where the bottom bar begins.
    areaRect.stretch();
    areaRect.sizeDelta = {0, -kBottomBarHeight};
    areaRect.setAnchoredPosition({0, kBottomBarHeight / 2});
    ui.menuHandler.dotUp.reset(&engine::placeRect(world.createObject("DotUp", &area), {0, 0}, {4, 4}));
    ui.menuHandler.dotDown.reset(&engine::placeRect(world.createObject("DotDown", &area), {0, 0}, {4, 4}));

    engine::ScrollRect& scroll = widgets::scrollList(area, "ScrollView", {0, 0}, {680, 800}, 800);
    GameObject& view = scroll.gameObject();
    RectTransform& contentRect = *scroll.content;
    GameObject& content = contentRect.gameObject();
    ui.menuHandler.scrollView.reset(view.getComponent<RectTransform>());
    ui.menuHandler.scrollContent.reset(&contentRect);

    // One button is built now and further ones come through spawnBtnLevel, with an empty label
    // that the caller must fill in before a press can name a level. The callback dereferences
    // target directly, so it may be called only while MenuEvents is alive.
    ui.menuHandler.btnLevel.reset(&levelButton(content, "BtnLevel", "1", events));
    engine::Ref<MenuEvents> target(events);
    ui.menuHandler.spawnBtnLevel = [target](GameObject& parent, const std::string& name) -> GameObject& {
        return levelButton(parent, name, "", *target);
    };
}

void buildBottomBar(GameObject& canvas, SlideboxUi& ui, MenuEvents& events) {
    // The centre is half the bar's height above the lower canvas edge: -640 + 75 = -565. The bar
    // covers y -640 to -490, the strip the list area leaves free.
    GameObject& bar = widgets::node(canvas, "PanelAchievsLeaders", {0, -640 + kBottomBarHeight / 2},
                                    {720, kBottomBarHeight});
    bar.addComponent<engine::Image>().setColor(theme::surface);
    ui.menuHandler.panelAchievsLeaders.reset(&bar);
    eventButton(bar, "BtnAchievs", "成就", {-150, 0}, {260, 88}, ButtonKind::Secondary, events, &MenuEvents::BtnAchievs);
    eventButton(bar, "BtnLeaders", "排行榜", {150, 0}, {260, 88}, ButtonKind::Secondary, events,
                &MenuEvents::BtnLeaders);
}

void buildInGameBar(GameObject& canvas, SlideboxUi& ui, MenuEvents& events) {
    GameObject& panel = screenPanel(canvas, "PanelInGame");
    ui.menuHandler.panelInGame.reset(&panel);
    auto& home = eventButton(panel, "BtnHome", "菜单", {-250, kRowOneY}, kSmallButton, ButtonKind::Secondary, events,
                             &MenuEvents::BtnHome);
    ui.menuHandler.btnHome.reset(&home.gameObject());
    ui.inGame.txtLevel.reset(&topTitle(panel, "TxtLevel", "关卡 1"));
    // The rule in one line, just under the bar, above the largest board.
    widgets::label(panel, "RuleLine", kRuleLine, {0, 640 - kTopBarHeight - 52}, {700, 56}, kRuleLineSize, theme::ink);
    // A new kind of cell's introduction, under the largest board (its bottom
    // row ends near y = -380) and above the video button's place.
    auto& intro = widgets::label(panel, "IntroLine", "", {0, kIntroLineY}, {700, 56}, kRuleLineSize, theme::primaryDark,
                                 true);
    // Built empty, so it starts hidden. When visible it covers y -483 to -427, which clears the
    // video button below, whose upper edge is at -506.
    intro.gameObject().setActive(false);
    ui.inGame.txtIntro.reset(&intro);

    // The tool row is laid out by hand. The three buttons cover x -325 to -185, -170 to -30 and
    // -15 to 125, and the clock takes 150 to 320, so a wider button or a fourth one means moving
    // its neighbours.
    auto& restart = eventButton(panel, "BtnRestart", "重来", {-255, kRowTwoY}, {140, 76}, ButtonKind::Primary, events,
                                &MenuEvents::BtnRestart);
    auto& stepBack = eventButton(panel, "BtnStepBack", "撤销", {-100, kRowTwoY}, {140, 76}, ButtonKind::Primary,
                                 events, &MenuEvents::BtnStepBack);
    auto& seeThrough = eventButton(panel, "BtnTrnMaker", "透视", {55, kRowTwoY}, {140, 76}, ButtonKind::Primary,
                                   events, &MenuEvents::BtnTransparentMaker);
    ui.menuHandler.btnRestart.reset(&restart.gameObject());
    ui.menuHandler.btnStepBack.reset(&stepBack.gameObject());
    ui.menuHandler.btnTrnMaker.reset(&seeThrough.gameObject());
    ui.inGame.imgStepBack.reset(stepBack.gameObject().getComponent<engine::Image>());
    ui.inGame.imgTrnMaker.reset(seeThrough.gameObject().getComponent<engine::Image>());
    ui.inGame.txtTime.reset(&widgets::label(panel, "TxtTime", "0秒", {235, kRowTwoY}, {170, 60}, theme::bodySize,
                                            theme::inkMuted, true));

    auto& video = eventButton(panel, "BtnRewVideo", "看视频跳过", {0, -640 + 90}, {300, 88}, ButtonKind::Accent, events,
                              &MenuEvents::BtnRewVideo);
    video.gameObject().setActive(false);
    ui.inGame.btnRewVideo.reset(&video.gameObject());
}

void buildLevelTitle(GameObject& canvas, SlideboxUi& ui) {
    GameObject& panel = screenPanel(canvas, "PanelPreInGame");
    ui.menuHandler.panelPreInGame.reset(&panel);
    auto& back = widgets::rect(panel, "BackGround", {0, 0}, {720, 1280}, theme::background);
    auto& title = widgets::label(panel, "TxtLevel", "LEVEL 1", {0, 40}, {640, 160}, theme::titleSize + 24,
                                 slideboxColour(), true);
    ui.preInGame.backGround.reset(&back);
    ui.preInGame.txtLevel.reset(&title);
    // One label serves two records: text or alpha set through preInGame.txtLevel also shows
    // through levelChoose.txtLevel, so the two states must not drive it at the same time.
    ui.levelChoose.txtLevel.reset(&title);
}

void buildLevelComplete(GameObject& canvas, SlideboxUi& ui, MenuEvents& events) {
    GameObject& panel = screenPanel(canvas, "PanelLevelComplete");
    ui.menuHandler.panelLevelComplete.reset(&panel);
    auto& back = widgets::rect(panel, "BackGroundAnimated", {0, 0}, {720, 1280}, theme::background);
    ui.levelComplete.backGroundAnimated.reset(&back);

    // The backdrop and this holder are siblings, so either can be faded, moved or scaled without
    // the other. The card, star, labels and buttons hang below the holder and follow it as one.
    GameObject& holder = widgets::fill(panel, "ObjectsHolder");
    ui.levelComplete.objectsHolder.reset(&holder);
    widgets::panel(holder, "Card", {0, -20}, {580, 820});
    widgets::label(holder, "Heading", "关卡完成", {0, 330}, {500, 80}, theme::headingSize, theme::ink, true);
    auto& star = widgets::rect(holder, "Star", {0, 150}, {250, 250}, theme::gameColor(9));
    star.shape.shape = engine::Shape::Star;
    star.raycastTarget = false;
    ui.levelComplete.star.reset(&star);
    ui.levelComplete.txtLevel.reset(
        &widgets::label(star.gameObject(), "TxtLevel", "1", {0, -6}, {120, 80}, theme::headingSize, theme::onPrimary,
                        true));
    ui.levelComplete.hsTime.reset(
        &widgets::label(holder, "HsTime", "耗时: 0", {0, -30}, {460, 60}, theme::bodySize, theme::inkMuted));
    auto& skipped = widgets::label(holder, "LabelSkipped", "已跳过", {0, -85}, {300, 44}, theme::captionSize,
                                   theme::accent, true);
    ui.levelComplete.labelSkipped.reset(&skipped.gameObject());
    auto& next = eventButton(holder, "BtnNextLevel", "下一关", {0, -170}, {420, theme::buttonHeight},
                             ButtonKind::Primary, events, &MenuEvents::BtnNextLevel);
    ui.levelComplete.btnNextLevel.reset(&next.gameObject());
    eventButton(holder, "BtnSelectLevel", "选择关卡", {0, -280}, {420, theme::buttonHeight}, ButtonKind::Secondary,
                events, &MenuEvents::BtnSelectLevel);
    eventButton(holder, "BtnShare", "分享", {0, -380}, {420, 80}, ButtonKind::Accent, events, &MenuEvents::BtnShare);
}

void buildRatePrompt(GameObject& canvas, SlideboxUi& ui, MenuEvents& events) {
    GameObject& dialog = widgets::dialog(canvas, "PanelRate", {600, 640});
    ui.menuHandler.panelRate.reset(&dialog);
    // The child names must match those widgets::dialog gives, "title" in lower case and "Body"
    // with a capital, because both results are dereferenced without a test.
    dialog.findChild("title")->getComponent<engine::Text>()->text = "喜欢方块迷途吗？";
    GameObject* body = dialog.findChild("Body");
    body->getComponent<engine::Text>()->text = "花一分钟给我们评个分吧，你的鼓励很重要！";
    auto* bodyRect = body->getComponent<RectTransform>();
    bodyRect->sizeDelta = {520, 130};
    bodyRect->setAnchoredPosition({0, 120});  // above the three answers
    eventButton(dialog, "BtnRateYes", "去评分", {0, -60}, {420, 88}, ButtonKind::Primary, events,
                &MenuEvents::BtnRateYes);
    eventButton(dialog, "BtnRateLater", "稍后再说", {0, -165}, {420, 80}, ButtonKind::Secondary, events,
                &MenuEvents::BtnRateLater);
    eventButton(dialog, "BtnRateNo", "不再提醒", {0, -260}, {420, 72}, ButtonKind::Secondary, events,
                &MenuEvents::BtnRateNo);
}

}  // namespace

SlideboxUi BuildSlideboxUi(engine::World& world) {
    SlideboxUi ui;
    engine::Canvas& canvas = engine::createCanvas(world, "Canvas", 0);
    GameObject& root = canvas.gameObject();
    ui.canvas = &root;
    // The time spent in the game is reported as its page, as every game's frame does.
    root.addComponent<UmTimeTJ>();
    // MenuEvents has to exist before a builder with buttons runs, since the buttons are bound to
    // this one component. The returned record only points into the scene and keeps none of it
    // alive, so it must not be used after the world has gone.
    MenuEvents& events = root.addComponent<MenuEvents>();
    ui.menuEvents = &events;
    // Leaving for the hub, once; Escape leaves as the hub button does. The
    // leaderboard submission is not made here: MenuEvents makes it when the
    // scene ends, however it ends.
    auto& exit = root.addComponent<play::HubExit>();
    exit.gameNumber = kGame.number();
    events.hubExit.reset(&exit);
    root.addComponent<TimeManager>();

    // Drawn in this order: the backdrop of the menus, the bars, the screens, the prompt.
    auto& backdrop = widgets::rect(root, "UIBackGround", {0, 0}, {720, 1280}, theme::background);
    ui.menuHandler.uiBackGround.reset(&backdrop.gameObject());
    buildTopBar(root, ui, events);
    // A centre at 640 - 230 - 3 = 407 and a height of 6 cover y 404 to 410, so the line touches
    // the lower edge of the top bar. It takes no hits, being only decoration.
    auto& line = widgets::rect(root, "PanelLine", {0, 640 - kTopBarHeight - 3}, {720, 6}, slideboxColour());
    line.raycastTarget = false;
    ui.menuHandler.panelLine.reset(&line.gameObject());
    buildLevelList(root, ui, events);
    buildBottomBar(root, ui, events);
    buildInGameBar(root, ui, events);
    buildLevelTitle(root, ui);
    buildLevelComplete(root, ui, events);
    buildRatePrompt(root, ui, events);
    return ui;
}

}  // namespace slidebox

/*
 * Builds the dialogs of the teen-mode overlay and wires them up. Each builder makes a card, adds
 * its panel script, hands the script Refs to the entries and texts it works with, connects the
 * buttons to the script's click methods and finally gives the panel to PanelControy. The scripts
 * hold the behaviour; here only layout and wording are decided. All y values count from the card's
 * centre, upwards positive.
 */
#include "teen/fcm_canvas_parts.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "shell/ui/widgets.h"
#include "teen/fcm_ui_multi_click.h"
#include "teen/gz_panel_control.h"

namespace fcm_parts {

using engine::GameObject;
using engine::Vec2;
using widgets::ButtonKind;

namespace {

constexpr Vec2 kWideButton{440, 84};
constexpr Vec2 kEntrySize{480, 80};
// Shared by body and single lines. It must stay below the narrowest card, which is 600 wide.
constexpr float kTextWidth = 540;

// A dialog card with its title; its body text is placed by the caller.
GameObject& fcmDialog(GameObject& root, const std::string& name, Vec2 size, const std::string& title) {
    GameObject& panel = widgets::dialog(root, name, size);
    // widgets::dialog leaves the title empty and names the object "title" in lower case. The
    // lookup is dereferenced unchecked, so renaming it there breaks every panel here.
    panel.find("title")->getComponent<engine::Text>()->text = title;
    return panel;
}

// Reuses the dialog's own "Body" and replaces its default rectangle, since these cards keep more
// or less room for buttons and entries. The text may shrink from fontSize down to 20 (captionSize
// 24 less 4) to fit the height given.
engine::Text& fcmBody(GameObject& panel, const std::string& text, float y, float height,
                      int fontSize = theme::bodySize) {
    GameObject& body = *panel.find("Body");
    engine::placeRect(body, {0, y}, {kTextWidth, height});
    auto& t = *body.getComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.minFontSize = theme::captionSize - 4;
    return t;
}

engine::Text& fcmLine(GameObject& panel, const std::string& name, float y, float height, int fontSize,
                      engine::Color color) {
    auto& line = widgets::label(panel, name, "", {0, y}, {kTextWidth, height}, fontSize, color);
    line.lineSpacing = 1.2f;
    return line;
}

// Starts empty and is filled by the panel's script when input is refused. The height of 44 leaves
// room for one caption line.
engine::Text& errorLine(GameObject& panel, float y) {
    return fcmLine(panel, "ErrorText", y, 44, theme::captionSize, theme::accent);
}

// A masked one-line entry with a placeholder.
engine::InputField& passwordEntry(GameObject& panel, const std::string& name, const std::string& hint, float y) {
    auto& box = widgets::panel(panel, name, {0, y}, kEntrySize, theme::background, theme::smallRadius);
    box.outlineColor = theme::surfaceAlt;
    GameObject& o = box.gameObject();
    auto& field = o.addComponent<engine::InputField>();
    field.contentType = engine::InputField::ContentType::Password;
    field.characterLimit = 20;
    // Text and hint are 40 narrower than the box, which keeps them 20 units off either side: 440
    // of 480.
    auto& text = widgets::label(o, "Text", "", {0, 0}, {kEntrySize.x - 40, kEntrySize.y}, theme::bodySize);
    auto& hintText = widgets::label(o, "Placeholder", hint, {0, 0}, {kEntrySize.x - 40, kEntrySize.y},
                                    theme::bodySize, theme::inkMuted);
    field.textComponent.reset(&text);
    field.placeholder.reset(&hintText);
    return field;
}

// Connects a button to a click method of a panel script. The handler keeps a Ref instead of a
// plain reference, so a tap after the script is gone does nothing. Script is deduced from both the
// object and the method pointer, so the method must be declared in the script's own class; one
// inherited from a base would not compile.
template <class Script>
engine::Button& fcmButton(GameObject& panel, const std::string& name, const std::string& text, float y,
                          Script& script, void (Script::*click)(), ButtonKind kind = ButtonKind::Primary) {
    engine::Ref<Script> ref(script);
    return widgets::button(panel, name, text, {0, y}, kWideButton, kind, [ref, click] {
        if (auto* s = ref.get()) (s->*click)();
    });
}

// Returns the script, because the button that opens the notes belongs to another panel.
GZPanelControl& BuildParentsNotes(GameObject& root) {
    GameObject& notes = fcmDialog(root, "GZPanel", {600, 600}, "家长须知");
    auto& panel = notes.addComponent<GZPanelControl>();
    fcmBody(notes, "青少年模式由监护人开启和关闭，开启、关闭和解除时间锁都需要输入监护人设置的密码。"
                   "请妥善保管密码，不要告诉孩子；忘记密码时，可在输入密码的页面点击“忘记密码”查看找回方式。",
            10, 280);
    fcmButton(notes, "CloseBtn", "知道了", -215, panel, &GZPanelControl::CloseClick);
    return panel;
}

}  // namespace

void BuildOfferPanels(GameObject& root, PanelControy& control) {
    GameObject& p1 = fcmDialog(root, "Panel1", {600, 600}, "青少年模式");
    auto& s1 = p1.addComponent<Panel1Script>();
    fcmBody(p1, "为呵护未成年人健康成长，本游戏推出了青少年模式。开启后，每日游戏时长和可玩时段将受到限制，"
                "由监护人设置密码管理。",
            80, 220);
    // Buttons are 84 high and step down by 105 here, a gap of 21. The last one, at -215, ends at
    // -257, inside the card's lower edge at -300.
    fcmButton(p1, "QsnBtn", "开启青少年模式", -110, s1, &Panel1Script::qsnClick);
    fcmButton(p1, "WzdlBtn", "我知道了", -215, s1, &Panel1Script::wzdlClick, ButtonKind::Secondary);
    control.Panel1.reset(&p1);

    GameObject& p2 = fcmDialog(root, "Panel2", {620, 800}, "青少年模式");
    auto& s2 = p2.addComponent<Panel2Script>();
    fcmBody(p2, "开启青少年模式后：\n· 每日累计游戏时长超过限制时，需由监护人输入密码才能继续；\n"
                "· 每日晚间至次日早晨无法进入游戏；\n· 关闭青少年模式、修改密码都需要输入密码。",
            140, 320);
    fcmButton(p2, "KqqsnmsBtn", "开启青少年模式", -110, s2, &Panel2Script::KqqsnmsClick);
    fcmButton(p2, "CloseBtn", "关闭", -320, s2, &Panel2Script::CloseClick, ButtonKind::Secondary);
    control.Panel2.reset(&p2);
    // The notes are a root child after Panel2, so they draw over it.
    GZPanelControl& notes = BuildParentsNotes(root);
    // Added last, although it sits between the two buttons above, because it needs the notes'
    // script, which exists only once the notes are built.
    fcmButton(p2, "GZBtn", "家长须知", -215, notes, &GZPanelControl::OpenClick, ButtonKind::Secondary);
}

void BuildPasswordPanels(GameObject& root, PanelControy& control) {
    GameObject& p3 = fcmDialog(root, "Panel3", {620, 720}, "设置监护密码");
    auto& s3 = p3.addComponent<Panel3Script>();
    fcmBody(p3, "请设置4位以上的密码，用于关闭青少年模式和解除时间锁。", 200, 80, theme::captionSize);
    // The script reaches its fields only through these Refs. Its helpers skip an empty Ref without
    // a word, so an entry left unconnected here would simply read as empty text.
    s3.pass1.reset(&passwordEntry(p3, "Pass1", "请输入密码", 95));
    s3.pass2.reset(&passwordEntry(p3, "Pass2", "请再次输入密码", -5));
    s3.errorText.reset(&errorLine(p3, -80));
    fcmButton(p3, "XYBBtn", "下一步", -170, s3, &Panel3Script::XYBClick);
    fcmButton(p3, "CloseBtn", "取消", -270, s3, &Panel3Script::CloseClick, ButtonKind::Secondary);
    control.Panel3.reset(&p3);

    GameObject& p4 = fcmDialog(root, "Panel4", {640, 860}, "青少年模式");
    auto& s4 = p4.addComponent<Panel4Script>();
    // Left empty: Panel4Script::awake writes the rules, because they quote values from GameConfig.
    s4.body.reset(&fcmBody(p4, "", 110, 380));
    // The title takes taps: five quick ones run the test aid.
    GameObject& title = *p4.find("title");
    auto& titleText = *title.getComponent<engine::Text>();
    titleText.raycastTarget = true;
    // SetTime recolours the title through this Ref.
    s4.title.reset(&titleText);
    title.addComponent<engine::Button>();
    auto& taps = title.addComponent<FCM::UIMultiClick>();
    taps.ClickCount = 5;
    engine::Ref<Panel4Script> ref4(s4);
    taps.OnMultiClick.add([ref4] {
        if (auto* s = ref4.get()) s->SetTime();
    });
    fcmButton(p4, "XGBtn", "修改密码", -175, s4, &Panel4Script::XGClick);
    fcmButton(p4, "GBBtn", "关闭青少年模式", -275, s4, &Panel4Script::GBClick, ButtonKind::Accent);
    fcmButton(p4, "CloseBtn", "关闭", -375, s4, &Panel4Script::CloseClick, ButtonKind::Secondary);
    control.Panel4.reset(&p4);

    GameObject& p5 = fcmDialog(root, "Panel5", {640, 860}, "修改密码");
    auto& s5 = p5.addComponent<Panel5Script>();
    // This card has no body text. The default rectangle would span y from -290 to 310, right
    // across the three entries.
    p5.find("Body")->setActive(false);
    s5.oldPass.reset(&passwordEntry(p5, "OldPass", "请输入旧密码", 250));
    s5.newPass.reset(&passwordEntry(p5, "NewPass", "请输入新密码，至少4位", 150));
    s5.repeatPass.reset(&passwordEntry(p5, "RepeatPass", "请再次输入新密码", 50));
    s5.errorText.reset(&errorLine(p5, -30));
    // Kept hidden by Panel5Script::onEnable; the help itself opens in the popup through
    // FindMMClick.
    s5.helpText.reset(&fcmLine(p5, "HelpText", -100, 100, theme::captionSize, theme::inkMuted));
    fcmButton(p5, "XYBBtn", "确定", -170, s5, &Panel5Script::XYBClick);
    fcmButton(p5, "FindMMBtn", "忘记密码", -270, s5, &Panel5Script::FindMMClick, ButtonKind::Secondary);
    fcmButton(p5, "CloseBtn", "取消", -365, s5, &Panel5Script::CloseClick, ButtonKind::Secondary);
    control.Panel5.reset(&p5);

    GameObject& p6 = fcmDialog(root, "Panel6", {640, 880}, "关闭青少年模式");
    auto& s6 = p6.addComponent<Panel6Script>();
    // The body serves as a one-line prompt above the entry, so it gets a height of only 50.
    fcmBody(p6, "请输入监护人密码", 285, 50);
    s6.pass.reset(&passwordEntry(p6, "Pass", "请输入密码", 200));
    s6.errorText.reset(&errorLine(p6, 125));
    // On this card the help stays visible. It spans y from -75 to 95, between the error line,
    // which ends at 103, and the first button, which begins at -123.
    s6.helpText.reset(&fcmLine(p6, "HelpText", 10, 170, theme::captionSize, theme::inkMuted));
    fcmButton(p6, "YZBtn", "确定", -165, s6, &Panel6Script::YZClick);
    fcmButton(p6, "FindMMBtn", "忘记密码", -265, s6, &Panel6Script::FindMMClick, ButtonKind::Secondary);
    fcmButton(p6, "CloseBtn", "取消", -365, s6, &Panel6Script::CloseClick, ButtonKind::Secondary);
    control.Panel6.reset(&p6);
}

void BuildLockPanel(GameObject& root, PanelControy& control) {
    // The title and body stay empty, since Panel7Script::onEnable picks their wording for day or
    // night each time the panel is shown.
    GameObject& p7 = fcmDialog(root, "Panel7", {640, 920}, "");
    auto& s7 = p7.addComponent<Panel7Script>();
    s7.title.reset(p7.find("title")->getComponent<engine::Text>());
    s7.body.reset(&fcmBody(p7, "", 230, 210));
    s7.pass.reset(&passwordEntry(p7, "Pass", "请输入监护人密码", 85));
    s7.errorText.reset(&errorLine(p7, 10));
    // This button and the next share one place at y = -70. onEnable shows just one of them: 继续使用
    // by day, 关闭青少年模式 at night. Moving one means moving the other.
    s7.continueBtn.reset(&fcmButton(p7, "YZBtn", "继续使用", -70, s7, &Panel7Script::YZClick).gameObject());
    s7.offBtn.reset(
        &fcmButton(p7, "GBBtn", "关闭青少年模式", -70, s7, &Panel7Script::GBClick, ButtonKind::Accent).gameObject());
    fcmButton(p7, "TCBtn", "退出游戏", -170, s7, &Panel7Script::TCClick, ButtonKind::Accent);
    fcmButton(p7, "FindMMBtn", "忘记密码", -270, s7, &Panel7Script::FindMMClick, ButtonKind::Secondary);
    fcmButton(p7, "CloseBtn", "关闭", -370, s7, &Panel7Script::CloseClick, ButtonKind::Secondary);
    control.Panel7.reset(&p7);
}

}  // namespace fcm_parts

/*
 * Builds the unlock dialog, padlocked buttons and the hub's guide button out of the shared
 * widgets. A lock button and the dialog hold no reference to each other: the button looks the
 * dialog up through LockControl::Instance when it is clicked. The builders therefore only wire
 * each part to its own component and give that component the object it shows or hides.
 */
#include "shell/lock/lock_builders.h"

#include "engine/core/log.h"
#include "shell/hub/upper_canvas_controy.h"
#include "shell/lock/lock_button.h"
#include "shell/lock/lock_control.h"
#include "shell/ui/widgets.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// Players' unlocked state is stored under this text; a changed key would read as missing, which
// means locked again.
constexpr const char* kGuideLockKey = "HubGuideLock";
constexpr const char* kGuideTitle = "解题攻略";
constexpr const char* kGuideText =
    "女娲补天：相对的两个面在展开图中隔一格。\n"
    "数值华容道：先归位首行首列，再解小盘。\n"
    "黑白迭代：逐行用下一行消去上一行的黑格。";

// A small padlock drawn from shapes: a ring for the shackle, a rounded body.
GameObject& buildPadlock(GameObject& button, Vec2 buttonSize) {
    // Offset from half the button's size, 6 units inwards on both axes: a 120 x 64 button puts the
    // padlock at (-54, 26).
    GameObject& lock = widgets::node(button, "Lock", {-buttonSize.x / 2 + 6, buttonSize.y / 2 - 6}, {34, 40});
    auto& shackle = widgets::rect(lock, "Shackle", {0, 8}, {22, 22}, theme::accent);
    shackle.shape.shape = engine::Shape::Ring;
    shackle.shape.thickness = 4;
    // Both shapes ignore raycasts so that a press on the padlock still reaches the button beneath
    // it.
    shackle.raycastTarget = false;
    auto& body = widgets::rect(lock, "Body", {0, -8}, {30, 22}, theme::accent);
    body.shape.shape = engine::Shape::RoundedRect;
    body.shape.cornerRadius = 5;
    body.raycastTarget = false;
    return lock;
}

}  // namespace

LockControl& BuildLockControl(GameObject& canvas) {
    GameObject& holder = widgets::fill(canvas, "LockControl");
    auto& control = holder.addComponent<LockControl>();
    GameObject& panel = widgets::dialog(holder, "LockPanel", {600, 520});
    panel.find("title")->getComponent<engine::Text>()->text = "解锁";
    GameObject& body = *panel.find("Body");
    engine::placeRect(body, {0, 100}, {520, 110});
    body.getComponent<engine::Text>()->text = "完整观看一段激励视频，即可永久解锁此功能。";
    // The click handlers hold a Ref and test it, so a click that comes after the control is gone
    // does nothing.
    engine::Ref<LockControl> ref(control);
    // -260 is half the panel's height of 520, so the offsets count up from its lower edge: this
    // button sits at y = -60, the close button at -180.
    widgets::button(panel, "UnlockBtn", "看视频解锁", {0, -260 + 200}, {360, theme::buttonHeight},
                    widgets::ButtonKind::Primary, [ref] {
                        if (auto* c = ref.get()) c->OnUnlockClick();
                    });
    widgets::button(panel, "CloseBtn", "暂不解锁", {0, -260 + 80}, {360, theme::buttonHeight},
                    widgets::ButtonKind::Secondary, [ref] {
                        if (auto* c = ref.get()) c->OnCloseClick();
                    });
    // Show and Hide switch this object; without it Show would keep the callback but open nothing.
    control.LockPanel.reset(&panel);
    return control;
}

LockButton& BuildLockButton(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
                            Vec2 size, const std::string& lockKey) {
    engine::Button& button = widgets::button(parent, name, text, pos, size, widgets::ButtonKind::Secondary);
    auto& lock = button.gameObject().addComponent<LockButton>();
    // The key is used both to read the state at awake and to write it in LockFlag, so buttons
    // given the same key share one stored state.
    lock.LockKey = lockKey;
    lock.LockImage.reset(&buildPadlock(button.gameObject(), size));
    return lock;
}

// Without a "Header" child neither the button nor the unlock dialog is built.
void BuildHubGuideLock(GameObject& hubCanvas) {
    GameObject* header = hubCanvas.findChild("Header");
    if (!header) {
        engine::log().error("hub canvas {} has no Header; the guide button is left out", hubCanvas.path());
        return;
    }
    LockButton& guide = BuildLockButton(*header, "GuideBtn", "攻略", {290, -50}, {120, 64}, kGuideLockKey);
    // This event also fires right after a successful unlock, so the guide opens without a second
    // click. The upper canvas is looked up at that moment, and nothing opens if there is none.
    guide.onClick.add([] {
        if (auto* upper = UpperCanvasControy::nInstace.get()) upper->ShowTsPanel(kGuideTitle, kGuideText);
    });
    BuildLockControl(hubCanvas);
}

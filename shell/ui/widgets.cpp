/*
 * Builds the app's UI pieces as children of a given parent and returns a reference to the part the
 * caller can go on to adjust. Every builder starts from node, which places a rectangle of fixed
 * size, or from fill, which stretches over the parent. The larger ones are composed of the
 * smaller: dialog uses fill, panel and label, entry uses panel and label, and titleBar uses label
 * and button. Looks come from the theme constants, so callers pass mainly text, position and size.
 */
#include "shell/ui/widgets.h"

#include "engine/ui/masks.h"

namespace widgets {

using engine::Image;
using engine::RectTransform;
using engine::Shape;
using engine::Text;

GameObject& node(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject& o = parent.world().createObject(name, &parent);
    engine::placeRect(o, pos, size);
    return o;
}

// Sized by stretching instead of by numbers, so the object follows its parent's rectangle; inset
// is handed straight to stretch.
GameObject& fill(GameObject& parent, const std::string& name, float inset) {
    GameObject& o = parent.world().createObject(name, &parent);
    o.addComponent<RectTransform>().stretch(inset);
    return o;
}

Image& rect(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Color color) {
    auto& img = node(parent, name, pos, size).addComponent<Image>();
    img.setColor(color);
    return img;
}

Image& panel(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Color color, float radius) {
    GameObject& o = node(parent, name, pos, size);
    // The shadow is a child drawn first would sit on top, so it is a sibling-like
    // image drawn by the panel's own outline instead: a soft border reads as depth.
    auto& img = o.addComponent<Image>();
    img.shape.shape = Shape::RoundedRect;
    img.shape.cornerRadius = radius;
    img.setColor(color);
    // The thin outline in the nearly transparent shadow colour gives the card its edge. entry
    // overrides the colour for a firmer border.
    img.outlineWidth = 2;
    img.outlineColor = theme::shadow;
    return img;
}

Text& label(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
            int fontSize, Color color, bool bold) {
    auto& t = node(parent, name, pos, size).addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.setColor(color);
    t.bold = bold;
    return t;
}

engine::Button& button(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
                       ButtonKind kind, std::function<void()> onClick) {
    GameObject& o = node(parent, name, pos, size);
    auto& img = o.addComponent<Image>();
    img.shape.shape = Shape::RoundedRect;
    // Half the height rounds the ends fully: an icon button of 72 by 72 gets radius 36 and becomes
    // a circle.
    img.shape.cornerRadius = kind == ButtonKind::Icon ? size.y / 2 : theme::smallRadius;
    // These start as the Primary colours, so that case needs no work and Accent replaces only the
    // fill.
    Color fillColor = theme::primary, textColor = theme::onPrimary;
    switch (kind) {
    case ButtonKind::Primary: break;
    case ButtonKind::Accent: fillColor = theme::accent; break;
    case ButtonKind::Secondary:
    case ButtonKind::Icon:
        fillColor = theme::surface;
        textColor = theme::ink;
        img.outlineWidth = 2;
        img.outlineColor = theme::surfaceAlt;
        break;
    }
    img.setColor(fillColor);
    auto& btn = o.addComponent<engine::Button>();
    btn.targetGraphic.reset(&img);
    // An empty std::function throws when it is called, so a button built without a handler gets no
    // listener at all.
    if (onClick) btn.onClick.add(std::move(onClick));
    auto& t = fill(o, "Text").addComponent<Text>();
    t.text = text;
    t.fontSize = kind == ButtonKind::Icon ? theme::bodySize : theme::buttonSize;
    t.bold = kind != ButtonKind::Icon;
    t.setColor(textColor);
    return btn;
}

GameObject& titleBar(GameObject& canvas, const std::string& title, std::function<void()> onHome) {
    // On the 1280 high canvas the top edge is at y = 640. A bar 180 high centred at 550 reaches
    // exactly up to it.
    GameObject& bar = node(canvas, "TitleBar", {0, 640 - 90}, {720, 180});
    label(bar, "Title", title, {0, -10}, {520, 90}, theme::titleSize, theme::ink, true);
    // The x works out to -360 + 40 + 60 = -260. With a width of 120 the button's left edge is at
    // -320, one theme margin in from the edge of the 720 wide bar.
    if (onHome) button(bar, "HomeBtn", "主页", {-360 + theme::margin + 60, -10}, {120, 72}, ButtonKind::Secondary,
                       std::move(onHome));
    return bar;
}

GameObject& dialog(GameObject& parent, const std::string& name, Vec2 size) {
    GameObject& root = fill(parent, name);
    auto& scrim = root.addComponent<Image>();  // takes the taps meant for what lies below
    scrim.setColor(theme::scrim);
    panel(root, "Card", {0, 0}, size);
    // The texts sit directly under the dialog (drawn over the card), so their
    // paths read "<dialog>/title" and "<dialog>/Body".
    label(root, "title", "", {0, size.y / 2 - 70}, {size.x - 2 * theme::margin, 70}, theme::headingSize, theme::ink,
          true);
    // The body leaves room for the title above and buttons below. On a card 600 high it is 340
    // high and spans y from -160 to 180, which leaves 120 units at the top and 140 at the bottom.
    auto& body = label(root, "Body", "", {0, 10}, {size.x - 2 * theme::margin, size.y - 260}, theme::bodySize,
                       theme::inkMuted);
    body.lineSpacing = 1.25f;
    root.setActive(false);
    return root;
}

engine::ScrollRect& scrollList(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                               float contentHeight) {
    GameObject& view = node(parent, name, pos, size);
    view.addComponent<Image>().setColor(theme::background.withAlpha(0));  // the raycast target of every drag
    view.addComponent<engine::RectMask>();
    GameObject& content = view.world().createObject("Content", &view);
    auto& contentRect = content.addComponent<engine::RectTransform>();
    // Both anchors lie on the view's top edge and span its full width, so a sizeDelta of 0 in x
    // means as wide as the view, while y is the plain height. With the pivot at the top centre,
    // position 0 shows the start of the list and a taller content grows downwards.
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, contentHeight};
    contentRect.setAnchoredPosition({0, 0});
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.content.reset(&contentRect);
    return scroll;
}

// The input field sits on the box's own object, and both texts are its children in the same
// rectangle, 12 units in from each side. They differ in size and colour: a long hint can be set
// smaller than the typed text.
engine::InputField& entry(GameObject& parent, const std::string& name, const std::string& hint, Vec2 pos, Vec2 size,
                          int limit, engine::InputField::ContentType type, int textSize, int hintSize) {
    auto& box = panel(parent, name, pos, size, theme::background, theme::smallRadius);
    box.outlineColor = theme::surfaceAlt;
    GameObject& o = box.gameObject();
    auto& field = o.addComponent<engine::InputField>();
    field.contentType = type;
    field.characterLimit = limit;
    const Vec2 inner{size.x - 24, size.y};
    field.textComponent.reset(&label(o, "Text", "", {0, 0}, inner, textSize));
    field.placeholder.reset(&label(o, "Placeholder", hint, {0, 0}, inner, hintSize, theme::inkMuted));
    return field;
}

}  // namespace widgets

#pragma once
// Builders for the app's UI elements in the shared look of theme.h. Positions
// are anchored positions in the parent (centre anchors unless said), sizes in
// canvas units.
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "shell/ui/theme.h"

#include <functional>
#include <string>

namespace widgets {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

enum class ButtonKind { Primary, Secondary, Accent, Icon };

// An empty UI object with a rectangle.
GameObject& node(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size);
// A UI object filling its parent.
GameObject& fill(GameObject& parent, const std::string& name, float inset = 0);

// A rounded panel with a soft shadow.
engine::Image& panel(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                     Color color = theme::surface, float radius = theme::radius);
// A plain coloured rectangle (backgrounds, scrims).
engine::Image& rect(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Color color);

engine::Text& label(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
                    int fontSize, Color color = theme::ink, bool bold = false);

// A text entry on a light outlined box: its "Text" shows what is typed, its
// "Placeholder" the hint until then; at most `limit` characters of `type`.
engine::InputField& entry(GameObject& parent, const std::string& name, const std::string& hint, Vec2 pos, Vec2 size,
                          int limit,
                          engine::InputField::ContentType type = engine::InputField::ContentType::Standard,
                          int textSize = theme::bodySize, int hintSize = theme::captionSize);

// A rounded button with a centred label on a child "Text".
engine::Button& button(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
                       ButtonKind kind = ButtonKind::Primary, std::function<void()> onClick = {});

// The title bar of a scene: a title text and, optionally, a home button on the left.
GameObject& titleBar(GameObject& canvas, const std::string& title, std::function<void()> onHome = {});

// A modal dialog: a scrim over the whole canvas and a centred card with a
// title ("title") and a body text ("Body") directly under it, hidden until shown.
GameObject& dialog(GameObject& parent, const std::string& name, Vec2 size);

// A vertically scrolling list: a masked view that takes drags anywhere in it
// (between its items too) and its child "Content", as wide as the view and
// hung from its top edge, `contentHeight` high. Items go under the content.
engine::ScrollRect& scrollList(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                               float contentHeight);

}  // namespace widgets

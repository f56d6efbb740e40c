#pragma once
// Graphics: the drawn UI elements. An Image fills its rectangle with a shape
// or a picture; a Text lays out (rich) text in it. Both take a colour, and a
// state tint that buttons and toggles set to show hover, press and disabled.
#include "engine/core/colored.h"
#include "engine/core/component.h"
#include "engine/render/affine.h"
#include "engine/render/draw_list.h"
#include "engine/render/shapes.h"
#include "engine/render/text_layout.h"

#include <memory>
#include <string>

namespace engine {

struct UiDrawContext {
    DrawList& out;
    TextMetrics& metrics;
    Affine2 toScreen;      // object's local space to window pixels
    float alpha = 1;       // product of the CanvasGroup alphas above
    bool withSources = false;
};

class Graphic : public Component, public Colored {
public:
    static constexpr DrawRole kDrawRole = DrawRole::Graphic;
    using DrawRoleClass = Graphic;
    Graphic() : Component(kDrawRole) {}
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    // Colour as drawn: colour × state tint.
    Color drawnColor(float alpha = 1) const {
        Color c = color_ * stateTint;
        c.a *= alpha;
        return c;
    }

    Color stateTint{1, 1, 1, 1};
    bool raycastTarget = true;

    virtual void draw(UiDrawContext& context) = 0;

protected:
    Color color_{1, 1, 1, 1};
};

class Image : public Graphic {
public:
    std::string typeName() const override { return "Image"; }

    ShapeStyle shape;                           // used when there is no picture
    std::shared_ptr<const ImageData> picture;   // drawn into the rectangle, tinted
    bool preserveAspect = false;
    float outlineWidth = 0;                     // canvas units; 0 = none
    Color outlineColor{0, 0, 0, 0.25f};

    void draw(UiDrawContext& context) override;
};

class Text : public Graphic {
public:
    Text() {
        color_ = {0.196f, 0.196f, 0.196f, 1};
        raycastTarget = false;
    }
    std::string typeName() const override { return "Text"; }

    std::string text;
    int fontSize = 28;          // canvas units
    bool bold = false;
    HAlign alignment = HAlign::Center;
    VAlign verticalAlignment = VAlign::Middle;
    bool wrap = true;
    bool richText = true;
    int minFontSize = 0;        // > 0: shrink to fit, down to this size
    float lineSpacing = 1.0f;

    // What is shown (a text entry shows a mask or a caret instead of `text`).
    virtual std::string displayText() const { return text; }
    void draw(UiDrawContext& context) override;

private:
    // The last layout, kept while nothing that shapes it changes.
    struct Cache {
        std::string text;
        TextStyle style;
        Vec2 box;
        TextLayout layout;
        bool valid = false;
    } cache_;
};

}  // namespace engine

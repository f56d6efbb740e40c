// getComponent<T>: classes that declare a draw role are found by that role,
// every other class by its type; both find subclasses of T and never a
// sibling class, and skip a component whose removal is pending.
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/masks.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::World;

TEST(ComponentLookup, FindsByRoleOrTypeSubclassesIncludedSiblingsNever) {
    World world;
    GameObject& label = world.createObject("Label");
    auto& rect = label.addComponent<engine::RectTransform>();
    auto& text = label.addComponent<engine::Text>();

    EXPECT_EQ(label.getComponent<engine::RectTransform>(), &rect);
    EXPECT_EQ(label.getComponent<engine::Graphic>(), &text) << "a Text is a Graphic";
    EXPECT_EQ(label.getComponent<engine::Text>(), &text);
    EXPECT_EQ(label.getComponent<engine::Image>(), nullptr) << "a Text shares the Graphic role, not the class";
    EXPECT_EQ(label.getComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(label.getComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_EQ(label.getComponent<engine::Component>(), &rect) << "looked up by type: the first component";
}

TEST(ComponentLookup, AComponentBeingRemovedIsNotFound) {
    World world;
    GameObject& panel = world.createObject("Panel");
    auto& first = panel.addComponent<engine::CanvasGroup>();
    auto& second = panel.addComponent<engine::CanvasGroup>();
    world.destroy(first);
    EXPECT_EQ(panel.getComponent<engine::CanvasGroup>(), &second);
    world.destroy(second);
    EXPECT_EQ(panel.getComponent<engine::CanvasGroup>(), nullptr);
}

}  // namespace

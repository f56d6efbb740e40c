/*
 * Turns the UI walk into draw commands: on entering an object its enabled graphics are drawn, then
 * a clip is pushed if it masks, and on leaving that clip is popped. An object's own graphics
 * therefore come before its clip and its children's commands fall inside it.
 */
#include "engine/ui/ui_renderer.h"

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tree.h"

namespace engine {

void renderUi(World& world, const Rect& viewport, TextMetrics& metrics, DrawList& out, bool withSources) {
    walkUi(
        world, viewport,
        [&](const UiVisit& v) {
            // Full transparency skips the drawing but not the clip below, so pushes and pops stay
            // paired.
            if (v.alpha > 0) {
                UiDrawContext ctx{out, metrics, v.toScreen, v.alpha, withSources};
                // The cast relies on the draw role alone, so a component with the Graphic role
                // must derive from Graphic.
                for (Component* c : v.object->components())
                    if (c->drawRole() == DrawRole::Graphic && c->enabled()) static_cast<Graphic*>(c)->draw(ctx);
            }
            if (v.masks) {
                DrawCommand clip;
                clip.kind = DrawCommand::Kind::PushClip;
                clip.rect = v.childClip;
                out.commands.push_back(std::move(clip));
            }
        },
        [&](const UiVisit& v) {
            if (!v.masks) return;
            DrawCommand pop;
            pop.kind = DrawCommand::Kind::PopClip;
            out.commands.push_back(std::move(pop));
        });
}

}  // namespace engine

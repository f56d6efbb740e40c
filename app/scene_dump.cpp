/*
 * Walks the object trees depth first from the world's roots and writes each object as one entry of
 * a single flat array, a parent before its children, so the nesting survives only in the paths.
 * The viewport is handed down unchanged and serves just the screen rectangles.
 */
#include "app/scene_dump.h"

#include "engine/core/colored.h"
#include "engine/runtime/locate.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace {

void dumpObject(engine::World& world, const engine::Rect& viewport, engine::GameObject& o, nlohmann::json& out) {
    nlohmann::json entry;
    entry["path"] = o.path();
    entry["name"] = o.name();
    entry["active"] = o.activeSelf();
    entry["activeInHierarchy"] = o.activeInHierarchy();
    entry["layer"] = world.layerName(o.layer());
    engine::Vec3 p = o.position();
    entry["position"] = {p.x, p.y, p.z};
    nlohmann::json components = nlohmann::json::array();
    for (engine::Component* c : o.components()) {
        components.push_back(c->typeName());
        // text and color hold one value per object, so when several components qualify, the last
        // one in component order wins.
        if (auto* text = dynamic_cast<engine::Text*>(c)) entry["text"] = text->text;
        if (auto* colored = dynamic_cast<engine::Colored*>(c)) entry["color"] = colored->color().hex();
    }
    entry["components"] = std::move(components);
    // The key is left out, not set to null, for an inactive object or one without a rectangle.
    if (o.getComponent<engine::RectTransform>() && o.activeInHierarchy())
        if (auto r = engine::uiScreenRect(world, viewport, o)) entry["screenRect"] = {r->x, r->y, r->w, r->h};
    out.push_back(std::move(entry));
    for (engine::GameObject* child : o.children()) dumpObject(world, viewport, *child, out);
}

}  // namespace

nlohmann::json DumpScene(engine::World& world, const engine::Rect& viewport) {
    nlohmann::json objects = nlohmann::json::array();
    for (engine::GameObject* root : world.roots()) dumpObject(world, viewport, *root, objects);
    return {{"scene", world.sceneIndex()}, {"objects", std::move(objects)}};
}

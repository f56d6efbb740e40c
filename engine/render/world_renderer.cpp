#include "engine/render/world_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/box_decal.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_box.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Scratch lists kept between frames so a frame allocates nothing for them.
struct Scratch {
    std::vector<Camera*> cameras;
    std::vector<SpriteRenderer*> sprites;
    std::vector<MeshBox*> meshes;
    struct Face {
        float depth;
        Vec2 corners[4];
        Color color;
        const MeshBox* mesh;
        int side;  // BoxFace
    };
    // Decals by the box and face they mark, sorted so a face finds its own.
    struct Decal {
        const MeshBox* mesh;
        int side;
        const BoxDecal* decal;
        bool operator<(const Decal& o) const { return mesh != o.mesh ? mesh < o.mesh : side < o.side; }
    };
    std::vector<Decal> decals;
    std::vector<Face> faces;
    std::size_t vertexHint = 0;     // the largest merged command of the last frame
    std::size_t largestMerged = 0;  // ... and of this one
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

struct Bounds {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void add(Vec2 p) {
        x0 = std::min(x0, p.x); y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x); y1 = std::max(y1, p.y);
    }
    bool overlaps(const Rect& r) const { return x1 >= r.x && x0 <= r.x + r.w && y1 >= r.y && y0 <= r.y + r.h; }
    Rect rect() const { return {x0, y0, x1 - x0, y1 - y0}; }
};

// Adds triangles to the list's last command when it is an untagged Triangles
// command this pass opened; otherwise starts one. Tagged commands are one a sprite.
class TriangleSink {
public:
    TriangleSink(DrawList& out, bool withSources, std::size_t reserveHint, std::size_t& largest)
        : out_(out), withSources_(withSources), hint_(reserveHint), largest_(largest) {}
    ~TriangleSink() { close(); }

    std::vector<Vertex>& open(const GameObject& object) {
        if (withSources_ || !merging_ || out_.commands.empty()) {
            close();
            DrawCommand cmd;
            cmd.kind = DrawCommand::Kind::Triangles;
            if (withSources_) cmd.source = object.path();
            else cmd.vertices.reserve(hint_);  // grown once, not by doubling through the frame
            out_.commands.push_back(std::move(cmd));
            merging_ = !withSources_;
        }
        return out_.commands.back().vertices;
    }
    // Something else was drawn: later triangles must go on top of it.
    void interrupt() { close(); }

private:
    void close() {
        if (merging_) largest_ = std::max(largest_, out_.commands.back().vertices.size());
        merging_ = false;
    }

    DrawList& out_;
    bool withSources_;
    std::size_t hint_;
    std::size_t& largest_;
    bool merging_ = false;
};

// The 2D part of a sprite's mapping from its local plane to world space.
// The object's local origin and axes in world space, found in one walk up
// the hierarchy (as GameObject::transformPoint composes: scale, rotate,
// move), so a local point maps to origin + ex·x + ey·y + ez·z without
// walking the hierarchy again for every corner.
struct LocalFrame {
    Vec3 origin, ex{1, 0, 0}, ey{0, 1, 0}, ez{0, 0, 1};
    Vec3 apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
    Vec3 apply(Vec3 p) const { return origin + ex * p.x + ey * p.y + ez * p.z; }
};

LocalFrame frameOf(const GameObject& object) {
    LocalFrame f;
    for (const GameObject* o = &object; o; o = o->parent()) {
        Vec3 s = o->localScale();
        f.origin = scale(f.origin, s);
        f.ex = scale(f.ex, s);
        f.ey = scale(f.ey, s);
        f.ez = scale(f.ez, s);
        Quat q = o->localRotation();
        if (!(q == Quat{})) {
            f.origin = q.rotate(f.origin);
            f.ex = q.rotate(f.ex);
            f.ey = q.rotate(f.ey);
            f.ez = q.rotate(f.ez);
        }
        f.origin += o->localPosition();
    }
    return f;
}

bool inDepthRange(const CameraProjection& cam, float z) { return z >= cam.nearClip && z <= cam.farClip; }

// Vertices from `first` on were made in a plane's local units scaled by
// `toScreen`; each is mapped back into the plane and projected.
void projectFromPlane(std::vector<Vertex>& vertices, std::size_t first, const Affine2& toScreen,
                      const LocalFrame& plane, const CameraProjection& cam) {
    Affine2 back = toScreen.inverse();
    for (std::size_t i = first; i < vertices.size(); ++i)
        vertices[i].pos = cam.toScreen(plane.apply(back.apply(vertices[i].pos))).xy();
}

void drawSprite(const SpriteRenderer& sprite, const CameraProjection& cam, TriangleSink& sink, DrawList& out,
                bool withSources) {
    Color color = sprite.color();
    if (color.a <= 0 && (sprite.outlineWidth <= 0 || sprite.outlineColor.a <= 0)) return;
    const GameObject& object = sprite.gameObject();
    Rect local = sprite.localRect();
    if (local.w <= 0 || local.h <= 0) return;
    LocalFrame plane = frameOf(object);

    // Orthographic views of a plane are affine: project its origin and axes
    // once and map the corners (and later every vertex) through them.
    Vec3 o = cam.toScreen(plane.origin), ax, ay;
    if (cam.orthographic) {
        ax = cam.toScreen(plane.origin + plane.ex) - o;
        ay = cam.toScreen(plane.origin + plane.ey) - o;
    }
    Vec2 corners[4] = {local.min(), {local.x + local.w, local.y}, local.max(), {local.x, local.y + local.h}};
    Bounds box;
    for (Vec2 c : corners) {
        Vec3 s = cam.orthographic ? o + ax * c.x + ay * c.y : cam.toScreen(plane.apply(c));
        if (!inDepthRange(cam, s.z)) return;  // (partly) behind the camera or past the far plane
        box.add(s.xy());
    }
    if (!box.overlaps(cam.viewport)) return;

    if (sprite.image) {
        if (color.a <= 0) return;
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Image;
        cmd.image = sprite.image;
        cmd.rect = box.rect();
        cmd.color = color;
        if (withSources) cmd.source = object.path();
        sink.interrupt();
        out.commands.push_back(std::move(cmd));
        return;
    }

    std::vector<Vertex>& vertices = sink.open(object);
    std::size_t first = vertices.size();
    Affine2 toScreen;
    if (cam.orthographic) {
        toScreen = {ax.x, ax.y, ay.x, ay.y, o.x, o.y};
    } else {
        // Perspective: tessellate at about the on-screen size, then project each vertex.
        float pixels = std::max(1e-3f, std::max(box.rect().w, box.rect().h) / std::max(local.w, local.h));
        toScreen = Affine2::scaling({pixels, pixels});
    }
    if (color.a > 0) appendShape(vertices, sprite.shape, local, color, toScreen);
    if (sprite.outlineWidth > 0 && sprite.outlineColor.a > 0)
        appendOutline(vertices, sprite.shape, local, sprite.outlineWidth, sprite.outlineColor, toScreen);
    if (!cam.orthographic) projectFromPlane(vertices, first, toScreen, plane, cam);
}

// A decal's shape, tessellated at about its on-screen size and projected.
void appendDecal(std::vector<Vertex>& vertices, const BoxDecal& decal, const CameraProjection& cam) {
    Color color = decal.color();
    const Rect& local = decal.rect;
    if (color.a <= 0 || local.w <= 0 || local.h <= 0) return;
    LocalFrame plane = frameOf(decal.gameObject());
    Bounds box;
    for (Vec2 c : {local.min(), Vec2{local.x + local.w, local.y}, local.max(), Vec2{local.x, local.y + local.h}})
        box.add(cam.toScreen(plane.apply(c)).xy());
    float pixels = std::max(1e-3f, std::max(box.rect().w, box.rect().h) / std::max(local.w, local.h));
    Affine2 toScreen = Affine2::scaling({pixels, pixels});
    std::size_t first = vertices.size();
    appendShape(vertices, decal.shape, local, color, toScreen);
    projectFromPlane(vertices, first, toScreen, plane, cam);
}

// Corner i of a box: bit 0 picks +x, bit 1 +y, bit 2 +z. Faces in BoxFace order.
constexpr int kBoxFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};

// Direction towards the light: above, to the left and in front of a camera on -z.
const Vec3 kToLight = Vec3{-0.45f, 0.75f, -0.5f}.normalized();
constexpr float kDarkest = 0.35f;

void collectFaces(const MeshBox& mesh, const CameraProjection& cam, std::vector<Scratch::Face>& faces) {
    Color color = mesh.color();
    if (color.a <= 0) return;
    const GameObject& object = mesh.gameObject();
    Vec3 half = mesh.size * 0.5f;
    const LocalFrame frame = frameOf(object);
    Vec3 world[8], screen[8];
    Bounds box;
    for (int i = 0; i < 8; ++i) {
        Vec3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        world[i] = frame.apply(local);
        screen[i] = cam.toScreen(world[i]);
        if (!inDepthRange(cam, screen[i].z)) return;
        box.add(screen[i].xy());
    }
    if (!box.overlaps(cam.viewport)) return;
    const Vec3 centre = frame.origin;
    for (int side = 0; side < 6; ++side) {
        const auto& f = kBoxFaces[side];
        Vec3 a = world[f[0]], faceCentre = (world[f[0]] + world[f[1]] + world[f[2]] + world[f[3]]) * 0.25f;
        Vec3 normal = cross(world[f[1]] - a, world[f[3]] - a).normalized();
        if (dot(normal, faceCentre - centre) < 0) normal = -normal;
        Vec3 view = cam.orthographic ? cam.forward : faceCentre - cam.position;
        if (dot(normal, view) >= 0) continue;  // faces away from the camera
        // Wrapped lighting: faces turned away from the light still differ, so
        // every visible face of a cube gets a shade of its own.
        float light = kDarkest + (1 - kDarkest) * (dot(normal, kToLight) * 0.5f + 0.5f);
        Scratch::Face face;
        face.depth = (screen[f[0]].z + screen[f[1]].z + screen[f[2]].z + screen[f[3]].z) * 0.25f;
        for (int k = 0; k < 4; ++k) face.corners[k] = screen[f[k]].xy();
        face.color = {color.r * light, color.g * light, color.b * light, color.a};
        face.mesh = &mesh;
        face.side = side;
        faces.push_back(face);
    }
}

void drawMeshes(const std::vector<MeshBox*>& meshes, const std::vector<Scratch::Decal>& decals,
                const Camera& camera, const CameraProjection& cam, TriangleSink& sink,
                std::vector<Scratch::Face>& faces) {
    faces.clear();
    for (const MeshBox* mesh : meshes)
        if (camera.seesLayer(mesh->gameObject().layer())) collectFaces(*mesh, cam, faces);
    // Painter's order: the farthest faces first.
    std::stable_sort(faces.begin(), faces.end(), [](const auto& a, const auto& b) { return a.depth > b.depth; });
    for (const auto& face : faces) {
        std::vector<Vertex>& v = sink.open(face.mesh->gameObject());
        const Vec2* c = face.corners;
        v.insert(v.end(), {{c[0], face.color}, {c[1], face.color}, {c[2], face.color},
                           {c[0], face.color}, {c[2], face.color}, {c[3], face.color}});
        if (decals.empty()) continue;
        auto [from, to] = std::equal_range(decals.begin(), decals.end(), Scratch::Decal{face.mesh, face.side, nullptr});
        for (auto d = from; d != to; ++d)
            if (camera.seesLayer(d->decal->gameObject().layer()))
                appendDecal(sink.open(d->decal->gameObject()), *d->decal, cam);
    }
}

}  // namespace

void renderWorld(World& world, const Rect& viewport, DrawList& out, bool withSources) {
    Camera::setViewport(viewport);
    Scratch& s = scratch();
    s.cameras.clear();
    s.sprites.clear();
    s.meshes.clear();
    s.decals.clear();
    for (Component* c : world.allComponents()) {
        if (!c) continue;  // removed this frame
        switch (c->drawRole()) {
        case DrawRole::Sprite:
            if (c->isActiveAndEnabled()) s.sprites.push_back(static_cast<SpriteRenderer*>(c));
            break;
        case DrawRole::Mesh:
            if (c->isActiveAndEnabled()) s.meshes.push_back(static_cast<MeshBox*>(c));
            break;
        case DrawRole::Camera:
            if (c->isActiveAndEnabled()) s.cameras.push_back(static_cast<Camera*>(c));
            break;
        case DrawRole::Decal: {
            auto* decal = static_cast<BoxDecal*>(c);
            const GameObject* parent = decal->gameObject().parent();
            const MeshBox* mesh = parent ? parent->getComponent<MeshBox>() : nullptr;
            if (mesh && decal->isActiveAndEnabled()) s.decals.push_back({mesh, static_cast<int>(decal->face), decal});
            break;
        }
        default: break;
        }
    }
    std::stable_sort(s.decals.begin(), s.decals.end());
    if (s.cameras.empty()) return;
    std::stable_sort(s.cameras.begin(), s.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::stable_sort(s.sprites.begin(), s.sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });

    for (const Camera* camera : s.cameras) {
        CameraProjection cam = camera->projection();
        TriangleSink sink(out, withSources, s.vertexHint, s.largestMerged);
        if (!s.meshes.empty()) drawMeshes(s.meshes, s.decals, *camera, cam, sink, s.faces);
        for (const SpriteRenderer* sprite : s.sprites)
            if (camera->seesLayer(sprite->gameObject().layer())) drawSprite(*sprite, cam, sink, out, withSources);
    }
    s.vertexHint = s.largestMerged;
    s.largestMerged = 0;
}

}  // namespace engine

/*
 * Unfolds a cube one face per ZKClick. ZKRandom picks a face that has not moved and an unmoved
 * neighbour, and ZKClick shifts the face beside that neighbour and records it in the neighbour's
 * glAllCube. When the neighbour moves later, SetGLParent takes its attached faces along. isType
 * and needCubePanel both track progress and change together after a completed move.
 */
#include "games/nwbt/zk_controy.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

namespace NWBT {

engine::Ref<ZKControy> ZKControy::nInstace;

void CubePanel::awake() {
    engine::GameObject& o = gameObject();
    initPosition = o.localPosition();
    initAngle = o.localEulerAngles();
    oldParent.reset(o.parent());
}

void CubePanel::SetglAllCube(CubePanel& nTry) { glAllCube.push_back(engine::Ref<CubePanel>(nTry)); }

// The recursion ends because the attachments form no loop: a face is attached only once it has
// moved, and ZKRandom does not choose a moved face as a target.
void CubePanel::SetGLParent(bool isGL) {
    for (const auto& attached : glAllCube) {
        CubePanel* face = attached.get();
        if (!face) continue;
        face->SetGLParent(isGL);
        face->gameObject().setParent(isGL ? &gameObject() : face->oldParent.get(), true);
    }
}

void ZKControy::awake() {
    nInstace.reset(this);
    cubePanel.clear();
    for (engine::GameObject* child : gameObject().children())
        if (auto* face = child->getComponent<CubePanel>()) cubePanel.push_back(engine::Ref<CubePanel>(*face));
    nAngle.reset(world().find(kAnglePath));
}

int ZKControy::pick(int count) { return world().random().range(0, count); }

// Also fills needCubePanel with the faces other than the fixed one, so ZKRandom calls it only
// while gdPanel is empty.
CubePanel* ZKControy::GetGdPanel() {
    if (cubePanel.empty()) return nullptr;
    CubePanel* fixed = cubePanel[pick(static_cast<int>(cubePanel.size()))].get();
    needCubePanel.clear();
    for (const auto& face : cubePanel)
        if (face.get() != fixed) needCubePanel.push_back(face);
    return fixed;
}

bool ZKControy::ZKRandom() {
    xyZK.reset();
    fx.reset();
    if (!gdPanel) gdPanel.reset(GetGdPanel());
    if (needCubePanel.empty()) return false;
    CubePanel* moving = needCubePanel[pick(static_cast<int>(needCubePanel.size()))].get();
    if (!moving) return false;
    std::vector<CubePanel*> candidates;
    for (const auto& ref : cubePanel) {
        CubePanel* face = ref.get();
        // The opposite face shares no edge with the moving one. If the only other unmoved face is
        // that opposite one, no candidate is left and the unfolding ends.
        if (face && !face->isType && face != moving && face != moving->wgPanel.get()) candidates.push_back(face);
    }
    if (candidates.empty()) return false;
    xyZK.reset(moving);
    fx.reset(candidates[pick(static_cast<int>(candidates.size()))]);
    engine::log().info("固定面:{} 展开面:{} 方向：{}", gdPanel ? gdPanel->gameObject().name() : std::string(),
                       xyZK->gameObject().name(), fx->gameObject().name());
    return true;
}

void ZKControy::ZKClick() {
    if (!ZKRandom()) return;
    CubePanel& moving = *xyZK;
    CubePanel& onto = *fx;
    if (onto.isType || moving.isType) {
        engine::log().info("这个面板已经产生了变化.{}", onto.gameObject().name());
        return;
    }
    moving.SetGLParent(true);
    engine::GameObject& m = moving.gameObject();
    const engine::Vec3 p = m.localPosition(), f = onto.gameObject().localPosition();
    // A passing position on the edge between the two faces, used to place the marker; the final
    // position is set further down.
    m.setLocalPosition(p + f);
    if (engine::GameObject* marker = nAngle.get()) {
        marker->setPosition(m.position());
        marker->setRotation(m.rotation());
    }
    const engine::Vec3 a = m.rotation().rotate({0, 0, 1}), b = onto.gameObject().rotation().rotate({0, 0, 1});
    // Rounding can push the dot product slightly past 1, where acos gives no number; the clamp
    // prevents that.
    const float angle = std::acos(std::clamp(engine::dot(a, b), -1.0f, 1.0f)) * 180.0f / engine::kPi;
    engine::log().info("角度为:{}", angle);

    const float pc[3] = {p.x, p.y, p.z}, fc[3] = {f.x, f.y, f.z};
    int axis = -1;
    for (int i = 0; i < 3 && axis < 0; ++i)
        if (fc[i] == 0 && pc[i] != 0) axis = i;
    if (axis < 0) {
        engine::log().info("转向失败!");
        return;
    }
    // Keeps the neighbour's plane and goes two half-widths sideways. With p = (0.5, 0, 0) and f =
    // (0, 0, -0.5), axis is 0 and the face ends at (1, 0, -0.5).
    float end[3] = {f.x, f.y, f.z};
    end[axis] = 2 * pc[axis];
    m.setLocalPosition({end[0], end[1], end[2]});

    moving.isType = true;
    std::erase_if(needCubePanel, [&moving](const engine::Ref<CubePanel>& r) { return r.get() == &moving; });
    onto.SetglAllCube(moving);
    // Comes after the move, so that the attached faces have travelled along before they return to
    // their old parent.
    moving.SetGLParent(false);
}

}  // namespace NWBT

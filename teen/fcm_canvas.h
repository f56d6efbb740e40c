#pragma once
// The teen-mode overlay "FCM_Canvas": a canvas above every scene and every
// other canvas, with FCMNotDestroy, PanelControy, TimeJud and IsJudNight on
// its root, the panels Panel1 ... Panel8 (each hidden until shown), the
// parents' notes GZPanel, the help popup PanelTS and the teen-mode button
// PanelNSNBtn. Paths: "FCM_Canvas/Panel3/Pass1", "FCM_Canvas/Panel7/YZBtn", ...
#include "engine/core/world.h"
#include "engine/res/resources.h"

inline constexpr int kFcmCanvasSortOrder = 1000;  // above every other canvas

// Builds the overlay as a root of the current scene (`parent` is not used:
// the overlay is always a root of its own).
engine::GameObject& BuildFcmCanvas(engine::World& world, engine::GameObject* parent = nullptr);
// Registers BuildFcmCanvas as the prefab "FCM_Canvas".
void RegisterFcmCanvas(engine::Resources& resources);

#pragma once
// Anima: the shared animations of the app's feedback. The toast float moves
// an object's local height up and hides it at the end; panels pop in from a
// small scale and pop out to it, calling the remembered callback once hidden.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <functional>
#include <string>

class Anima {
public:
    // Toast float: the local height reached and the time it takes.
    static constexpr float UpNumber = 200.0f;
    static constexpr float animaTime = 2.0f;

    // Panel pop: duration and the two scales.
    static inline float AnimaTime = 0.5f;
    static inline engine::Vec3 maxVextor{1, 1, 1};
    static inline engine::Vec3 minVextor{0.3f, 0.3f, 0.3f};
    // Called when a panel has popped out; replaced by every ShowPanelAnima and
    // kept after it is called, so it must only reach things through Refs.
    static inline std::function<void()> dicCallFunc;

    // Ends every running animation tagged `id`, then floats `nTry` to the local
    // height UpNumber over animaTime (default easing), tagged `id`; hides it at the end.
    static void ShowAnima1(engine::GameObject& nTry, const std::string& id);
    // Remembers `callFunc`, shows the panel at minVextor and scales it to maxVextor.
    static void ShowPanelAnima(engine::GameObject& nPanel, std::function<void()> callFunc);
    // Scales the panel to minVextor, then hides it and calls dicCallFunc if set.
    static void HidPanelAnima(engine::GameObject& nPanel);
};

#pragma once
// LockButton: a button that stays locked until the player has watched one
// rewarded video. It sits beside the object's Button and takes its clicks:
// unlocked, a click fires onClick; locked, it opens the scene's unlock
// dialog (LockControl) instead. The state is kept in the settings store
// under LockKey (1 locked, 0 unlocked; a missing key reads as locked).
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#include <string>

class LockButton : public engine::Component {
public:
    using LockChangedEvent = engine::Event<bool>;

    std::string typeName() const override { return "LockButton"; }

    std::string LockKey;                    // settings key of this button's lock
    engine::Ref<engine::GameObject> LockImage;  // the padlock, shown while locked (optional)
    LockChangedEvent onChanged;             // the new lock state
    engine::Event<> onClick;                // the button's click, while unlocked
    bool lock_flag = true;

    bool LockFlag() const { return lock_flag; }
    // A new value updates the padlock, raises onChanged and is written to the
    // store; the write reaches the disk with the store's next flush.
    void LockFlag(bool locked);

    // The button was clicked.
    void OnClick();

protected:
    void awake() override;

private:
    void ShowLockImage();
};

#pragma once
// MenuState: one screen of the game. Start shows its panels and subscribes
// its handlers; Stop hides them and lets every handler go again.
namespace slidebox {

class MenuHandler;

class MenuState {
public:
    explicit MenuState(MenuHandler& handler) : menuHandler(handler) {}
    virtual ~MenuState() = default;
    MenuState(const MenuState&) = delete;
    MenuState& operator=(const MenuState&) = delete;

    virtual void Start() = 0;
    virtual void Update() {}
    virtual void Stop() {}

protected:
    MenuHandler& menuHandler;
};

}  // namespace slidebox

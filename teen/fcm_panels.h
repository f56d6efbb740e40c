#pragma once
// The scripts of the teen-mode overlay's panels: what each panel shows as it
// opens and what its buttons do. Each sits on its panel's object; the
// overlay's controller is PanelControy::nInstace.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"

#include <string>

// Panel1: the offer to turn teen mode on, shown at start while it is off.
class Panel1Script : public engine::Component {
public:
    std::string typeName() const override { return "Panel1Script"; }
    void qsnClick();   // on to Panel2
    void wzdlClick();  // the whole overlay hidden for this run
};

// Panel2: what teen mode does.
class Panel2Script : public engine::Component {
public:
    std::string typeName() const override { return "Panel2Script"; }
    void KqqsnmsClick();  // on to Panel3
    void CloseClick();
};

// Panel3: setting the password, which turns teen mode on.
class Panel3Script : public engine::Component {
public:
    std::string typeName() const override { return "Panel3Script"; }
    engine::Ref<engine::InputField> pass1, pass2;
    engine::Ref<engine::Text> errorText;
    void XYBClick();
    void CloseClick();

protected:
    void onEnable() override;
};

// Panel4: the settings while teen mode is on.
class Panel4Script : public engine::Component {
public:
    std::string typeName() const override { return "Panel4Script"; }
    engine::Ref<engine::Text> title, body;
    void XGClick();  // change the password (Panel5)
    void GBClick();  // turn teen mode off (Panel6)
    void CloseClick();
    // Test aid: the count three minutes before the lock; the title turns red.
    void SetTime();

    // The rules text (allowance and night hours of the values in force).
    static std::string RulesText();

protected:
    void awake() override;
};

// Panel5: changing the password.
class Panel5Script : public engine::Component {
public:
    std::string typeName() const override { return "Panel5Script"; }
    engine::Ref<engine::InputField> oldPass, newPass, repeatPass;
    engine::Ref<engine::Text> helpText, errorText;
    void XYBClick();
    void FindMMClick();
    void CloseClick();

protected:
    void onEnable() override;
};

// Panel6: turning teen mode off.
class Panel6Script : public engine::Component {
public:
    std::string typeName() const override { return "Panel6Script"; }
    engine::Ref<engine::InputField> pass;
    engine::Ref<engine::Text> helpText, errorText;
    void YZClick();
    void FindMMClick();
    void CloseClick();

protected:
    void onEnable() override;
};

// Panel7: the lock, by day (allowance used up) or by night.
class Panel7Script : public engine::Component {
public:
    std::string typeName() const override { return "Panel7Script"; }
    engine::Ref<engine::Text> title, body, errorText;
    engine::Ref<engine::InputField> pass;
    engine::Ref<engine::GameObject> continueBtn, offBtn;
    void YZClick();  // continue with a full new allowance
    void GBClick();  // turn teen mode off
    void TCClick();  // quit the app
    void FindMMClick();
    void CloseClick();

    static std::string DayBody();
    static std::string NightBody();

protected:
    void onEnable() override;
};

// Panel8: the remaining-time notice; it closes itself after xcTime seconds.
class Panel8Script : public engine::Component {
public:
    std::string typeName() const override { return "Panel8Script"; }
    engine::Ref<engine::Text> timeText;

protected:
    void onEnable() override;
    void update() override;

private:
    float shownFor_ = 0;
};

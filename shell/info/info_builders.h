#pragma once
// Builders that place the app-information pieces in the scenes: the loader
// on the persistent root's services, the hub controller with its review
// panel, and the items of the overlay's more-games panel.
#include "engine/core/game_object.h"

class AdsControl;
class InfoControl;
class HomeControl;
class OtherGame;

// InfoControl on the persistent root's "Services" object; it downloads the
// app information when first enabled.
InfoControl& BuildInfoControl(engine::GameObject& services);

// Gives the advert façade the networks' order of the app information: the
// plain list for availability, a fresh weighted order for every show, read
// from InfoControl::Instance at each request (empty while there is none).
void OrderAdvertsByAppInformation(AdsControl& ads);

// HomeControl on the hub canvas, with NormalPanel = its "HubPanel" child and
// a review panel "VerifyPanel" built beside it (hidden until chosen). Call
// after the hub's pages are built.
HomeControl& BuildHomeControl(engine::GameObject& hubCanvas);

// The more-games dialog's content: OtherGame on the dialog, its ItemParent
// "Items" with `slots` hidden OtherGameItem rows ("Item1"...), each with
// "Img", "TextType", "TextBody" and the download button "DownBtn". The
// dialog's "Body" becomes a one-line subtitle under its title.
OtherGame& BuildOtherGamePanel(engine::GameObject& otherPanel, int slots = 4);

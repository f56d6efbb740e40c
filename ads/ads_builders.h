#pragma once
// Putting the adverts into the program: the advertising networks (engine
// systems standing in for the networks' SDKs), the settings they read from
// the environment, and the façade on the persistent root.
#include "engine/core/game_object.h"
#include "engine/core/world.h"

class AdsControl;
struct AppSettings;

// Reads PUZZLES_ADS_FILL (0..1), PUZZLES_ADS_DELAY (seconds, 0..60) and
// PUZZLES_ADS_OFF (1/0, true/false, on/off, yes/no) into `settings`; a bad
// value is logged and the setting keeps its value.
void ReadAdsEnvironment(AppSettings& settings);

// Adds both advertising networks to `world`, set up from AppSettings, with
// house adverts for the puzzles of this collection.
void AddAdNetworks(engine::World& world);

// AdsControl on the persistent root's "Services" object; it registers the
// networks' adapters on that object when it comes up.
AdsControl& BuildAdsControl(engine::GameObject& services);

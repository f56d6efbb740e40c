#pragma once
// Addresses in the app-information file may be written relative to the
// app's web server ("/kvrt/icons/x.png"), so one file serves whichever host
// the app is pointed at. Anything else is taken as it stands.
#include <string>

// `url` joined to GameConfig::Server() when it is a path from the root
// (one leading "/", not "//"); otherwise `url` unchanged.
std::string ResolveServerUrl(const std::string& url);

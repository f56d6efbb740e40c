/*
 * Only the first two characters decide: "/" is joined, while "//host/a" and "" pass through.
 */
#include "shell/info/server_url.h"

#include "shell/core/game_config.h"

std::string ResolveServerUrl(const std::string& url) {
    bool rootPath = !url.empty() && url[0] == '/' && (url.size() == 1 || url[1] != '/');
    return rootPath ? GameConfig::Server() + url : url;
}

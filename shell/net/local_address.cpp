// The device's own address: interfaces in the order the system lists them,
// each one's addresses in order; the first interface with an address of the
// family asked for gives the answer.
#include "shell/net/network_tool.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <vector>

std::string NetworkTool::GetIPv4() { return GetIPAddr(AF_INET); }

std::string NetworkTool::GetIPv6() { return GetIPAddr(AF_INET6); }

std::string NetworkTool::GetIPAddr(int family) {
    if (family != AF_INET && family != AF_INET6) return "";
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return "";

    // getifaddrs gives one flat list, grouped by family; the interface order
    // is that of each name's first entry (the system's own interface order).
    std::vector<std::string> interfaces;
    for (ifaddrs* a = list; a; a = a->ifa_next)
        if (a->ifa_name && std::find(interfaces.begin(), interfaces.end(), a->ifa_name) == interfaces.end())
            interfaces.emplace_back(a->ifa_name);

    std::string found;
    for (const std::string& name : interfaces) {
        for (ifaddrs* a = list; a && found.empty(); a = a->ifa_next) {
            if (!a->ifa_name || name != a->ifa_name || !a->ifa_addr || a->ifa_addr->sa_family != family) continue;
            char text[INET6_ADDRSTRLEN] = {};
            const void* raw = family == AF_INET
                                  ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr)
                                  : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(a->ifa_addr)->sin6_addr);
            if (inet_ntop(family, raw, text, sizeof text)) found = text;
        }
        if (!found.empty()) break;
    }
    freeifaddrs(list);
    return found;
}

// Query-string escaping: every UTF-8 byte outside the unreserved set
// (letters, digits, "-", "_", ".", "~") becomes %XX with upper-case hex, so
// the text survives as one query value whatever it holds.
#include "shell/net/network_tool.h"

std::string NetworkTool::UrlEncode(const std::string& info) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(info.size() * 3);
    for (unsigned char c : info) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

/*
 * Ties a level-list button to its level through the label's text. The constructor looks up the
 * components once, while Number parses the label anew on each call and GetStatus fetches the
 * stored status for that number.
 */
#include "games/slidebox/menu/btn_choose_level.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "games/slidebox/prefs/prefs_center.h"

#include <charconv>

namespace slidebox {

std::optional<int> ParseLevelNumber(const std::string& text) {
    std::size_t begin = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    // Empty or all-space text gives npos for both begin and end, so this must come before the
    // pointers are made.
    if (begin == std::string::npos) return std::nullopt;
    int value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use: "12a" yields 12 with ptr at the a,
    // which the second test rejects. A number too large for int sets ec.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

BtnChooseLevel::BtnChooseLevel(engine::GameObject& button) {
    rectTrans.reset(button.getComponent<engine::RectTransform>());
    img.reset(button.getComponent<engine::Image>());
    btn.reset(button.getComponent<engine::Button>());
    if (button.childCount() > 0) text.reset(button.child(0).getComponent<engine::Text>());
    if (!text) engine::log().error("BtnChooseLevel: level button {} has no label", button.name());
}

std::optional<int> BtnChooseLevel::Number() const {
    if (!text) return std::nullopt;
    auto n = ParseLevelNumber(text->text);
    if (!n) engine::log().error("BtnChooseLevel: label '{}' is not a level number", text->text);
    return n;
}

BtnChooseLevel::Status BtnChooseLevel::GetStatus() const {
    auto n = Number();
    return n ? PrefsCenter::GetLevelStatus(*n) : Status::Locked;
}

}  // namespace slidebox

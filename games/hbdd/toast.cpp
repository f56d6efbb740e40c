/*
 * Forwards a text to the shared toast, or logs it as a warning when no toast exists.
 */
#include "games/hbdd/toast.h"

#include "engine/core/log.h"
#include "shell/feedback/not_panel_anima.h"

namespace hbdd {

void Toast(const std::string& text) {
    if (NotPanelAnima* toast = NotPanelAnima::nInstace.get()) toast->ShowText1(text);
    else engine::log().warn("黑白迭代: no toast to show \"{}\"", text);
}

}  // namespace hbdd

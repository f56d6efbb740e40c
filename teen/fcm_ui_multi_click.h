#pragma once
// The overlay's multi-tap control follows the same rule as the shared one
// (ClickCount taps, each within half a second of the one before), so it is
// that control under the overlay's namespace.
#include "shell/feedback/ui_multi_click.h"

namespace FCM {
using UIMultiClick = ::UIMultiClick;
}  // namespace FCM

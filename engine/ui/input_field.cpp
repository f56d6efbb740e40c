/*
 * Edits a line of UTF-8 text while the field has the focus. Typing and Backspace both build a
 * whole new string and pass it to setText, the one place that filters, limits, stores and reports
 * it. Focus arrives through the event system, which calls onFocusChanged back. refreshDisplay then
 * derives the visible text, caret and placeholder from that state.
 */
#include "engine/ui/input_field.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

// Counts every byte that is not a continuation byte (10xxxxxx), so the two bytes of "é" count
// once.
std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void utf8PopBack(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

namespace {
// Splits UTF-8 into code points with their bytes; invalid bytes are dropped.
template <class F>
void forEachCodePoint(std::string_view s, F&& f) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) { ++i; continue; }
        // Keeps the payload bits of the lead byte. For "é" (C3 A9), C3 & 1F gives 3, and the loop
        // makes it 3 × 64 + 41 = 233.
        char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        bool ok = true;
        for (std::size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (ok) f(cp, s.substr(i, len));
        // A broken sequence advances by one byte only, so a valid character right after the bad
        // lead byte is still found.
        i += ok ? len : 1;
    }
}
}  // namespace

bool InputField::accepts(char32_t c) const {
    if (c < 0x20) return false;
    switch (contentType) {
    case ContentType::IntegerNumber: return c >= '0' && c <= '9';
    case ContentType::Alphanumeric: return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    default: return true;
    }
}

void InputField::setText(std::string text) {
    std::string accepted;
    std::size_t count = 0;
    forEachCodePoint(text, [&](char32_t cp, std::string_view bytes) {
        // Only accepted characters use up the limit, and a limit of 0 or less means none.
        if (!accepts(cp) || (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit))) return;
        accepted.append(bytes);
        ++count;
    });
    // Input that was filtered out entirely ends here, without an onValueChanged.
    if (accepted == text_) return;
    text_ = std::move(accepted);
    refreshDisplay();
    onValueChanged.invoke(text_);
}

void InputField::awake() {
    Selectable::awake();
    refreshDisplay();
}

void InputField::onPointerClick(const PointerEvent&) {
    if (!interactable()) return;
    if (auto* es = world().system<EventSystem>()) es->focus(this);
    else onFocusChanged(true);
}

void InputField::onTextInput(const std::string& utf8) { setText(text_ + utf8); }

void InputField::onKey(const std::string& key) {
    if (key == "Backspace") {
        std::string shorter = text_;
        utf8PopBack(shorter);
        setText(shorter);
    } else if (key == "Return" || key == "Keypad Enter") {
        // The event system clears its own focus and calls onFocusChanged(false) itself; the direct
        // call serves a world without one.
        if (auto* es = world().system<EventSystem>()) es->focus(nullptr);
        else onFocusChanged(false);
    }
}

void InputField::onFocusChanged(bool focused) {
    // Keeps onEndEdit to one call per loss of focus.
    if (focused_ == focused) return;
    focused_ = focused;
    blink_ = 0;
    refreshDisplay();
    if (!focused) onEndEdit.invoke(text_);
}

void InputField::update() {
    if (!focused_) return;
    blink_ += world().time().deltaTime;
    // The caret cycle lasts one second, shown in the first half; subtracting keeps the overshoot.
    if (blink_ >= 1.0f) blink_ -= 1.0f;
    refreshDisplay();
}

void InputField::refreshDisplay() {
    std::string shown = contentType == ContentType::Password ? std::string(utf8Length(text_), '*') : text_;
    if (focused_ && blink_ < 0.5f) shown += "|";
    if (auto* t = textComponent.get()) {
        // Typed markup must appear as plain characters.
        t->richText = false;
        t->text = shown;
    }
    if (auto* p = placeholder.get()) p->gameObject().setActive(text_.empty() && !focused_);
}

}  // namespace engine

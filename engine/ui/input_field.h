#pragma once
// InputField: a one-line text entry. A tap gives it the focus; typed text
// goes in at the end, Backspace removes the last character, Return ends the
// edit. Password entries show one "*" a character; a character limit counts
// characters (code points), not bytes.
#include "engine/core/event.h"
#include "engine/ui/button.h"

#include <string>

namespace engine {

class InputField : public Selectable, public TextInputTarget {
public:
    enum class ContentType { Standard, Password, IntegerNumber, Alphanumeric };

    std::string typeName() const override { return "InputField"; }

    Ref<Text> textComponent;   // shows the entry
    Ref<Graphic> placeholder;  // shown while the entry is empty
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;    // 0: no limit
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string text);  // applies the limit and the content type
    bool isFocused() const { return focused_; }

    void onPointerClick(const PointerEvent&) override;
    void onTextInput(const std::string& utf8) override;
    void onKey(const std::string& key) override;
    void onFocusChanged(bool focused) override;

protected:
    void awake() override;
    void update() override;

private:
    bool accepts(char32_t c) const;
    void refreshDisplay();

    std::string text_;
    bool focused_ = false;
    float blink_ = 0;
};

// UTF-8 helpers shared by the text entry.
std::size_t utf8Length(std::string_view s);
void utf8PopBack(std::string& s);

}  // namespace engine

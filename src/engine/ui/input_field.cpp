/*
 * Edits a label's text while the field holds the keyboard. Each frame applies the typing first and
 * gives up the keyboard second, so text that arrives together with Enter is in the label before
 * onSubmit runs.
 */
#include "engine/ui/input_field.h"

#include <utility>

#include "engine/clock.h"
#include "engine/ui/touch_routing.h"
#include "engine/ui/utf8.h"

namespace engine {

InputField::InputField() {
    onTap.push_back({"InputField.edit", [this] { setKeyboardHolder(this); }});
}

void InputField::onFrame() {
    if (keyboardHolder() == this) {
        edit();
        if (wasKeyPressed(Key::Enter) || wasKeyPressed(Key::Escape)) setKeyboardHolder(nullptr);
    }
    // Losing the keyboard in whatever way ends the edit, so Escape submits as well.
    const bool wasEditing = std::exchange(editing_, keyboardHolder() == this);
    if (caret) caret->get<Widget>()->tint.a = editing_ && frameCount() % kFramesPerSecond < kFramesPerSecond / 2;
    if (wasEditing && !editing_ && onSubmit) onSubmit();
}

void InputField::edit() {
    // Working on decoded characters lets Backspace and the limit count whole ones instead of
    // bytes.
    const std::u32string before = decodeUtf8(label->text());
    std::u32string text = before;
    for (const char32_t character : decodeUtf8(typedText())) {
        if (character >= U' ' && std::ssize(text) < maxCharacters) text += character;
    }
    if (wasKeyPressed(Key::Backspace) && !text.empty()) text.pop_back();
    if (text == before) return;
    label->setLiteral(encodeUtf8(text));
    if (onChange) onChange();
}

}  // namespace engine

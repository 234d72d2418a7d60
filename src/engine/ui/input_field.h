#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace engine {

/// A button that takes the keyboard when tapped and edits the text of a label, until Enter, Escape or a touch
/// elsewhere.
class InputField : public Button {
public:
    InputField();

    Handle<Label> label;
    /// Blinks while the field is being edited.
    Handle<Object> caret;
    int maxCharacters = 12;
    std::function<void()> onChange, onSubmit;

private:
    void onFrame() override;
    void edit();

    bool editing_ = false;
};

}  // namespace engine

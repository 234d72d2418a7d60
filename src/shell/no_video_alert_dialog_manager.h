#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

/// Says that a video could not be shown.
class NoVideoAlertDialogManager : public engine::Behaviour {
public:
    static inline std::string descriptionText;

    /// Opens the dialog unless it is open already.
    static void show(std::string_view text);

    engine::Handle<engine::Label> description;

    void okButtonClicked() { object().root().destroy(); }

private:
    void onCreate() override { description->setText(descriptionText); }
};

#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "shell/confirm_list.h"

/// A message with an OK button. The caller fills the static members, then opens the dialog.
class AlertDialogManager : public engine::Behaviour {
public:
    static inline ConfirmList AlertDialogConfirmButtonClicked;
    static inline std::string descriptionText;
    static inline bool enableCloseButton = false;

    /// Opens the dialog with that text and its close button on.
    static void show(std::string_view text);

    engine::Handle<engine::Label> descriptionLabel;
    engine::Handle<engine::Object> closeButton;
    engine::Handle<engine::Object> alertBoxBody;

    void okButtonClicked();
    void closeButtonClicked();

private:
    void onCreate() override;

    ConfirmList handlers_;
};

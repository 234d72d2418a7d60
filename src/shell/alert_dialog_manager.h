#pragma once

#include <string>
#include <string_view>

#include "shell/confirm_dialog.h"

/// A message with an OK button.
class AlertDialogManager : public ConfirmDialog {
public:
    static inline ConfirmList AlertDialogConfirmButtonClicked;
    static inline std::string descriptionText;
    static inline bool enableCloseButton = false;

    /// Opens the dialog with that text and its close button on.
    static void show(std::string_view text);

    void okButtonClicked() override;
    void closeButtonClicked() override;

private:
    void onCreate() override;
};

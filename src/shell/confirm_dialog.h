#pragma once

#include "engine/ui/label.h"
#include "shell/confirm_list.h"

/// What the dialogs with a confirm list share. The caller fills a dialog's static members, then opens it.
class ConfirmDialog : public engine::Behaviour {
public:
    engine::Handle<engine::Label> descriptionLabel;
    engine::Handle<engine::Object> closeButton;
    engine::Handle<engine::Object> alertBoxBody;

    virtual void okButtonClicked();
    virtual void closeButtonClicked() { close(); }

protected:
    /// Takes the waiting handlers with it, so none is left over to run for a later dialog, and scales in.
    void appear(ConfirmList& waitingHandlers, bool closable);
    void confirm();
    void close() { object().root().destroy(); }

private:
    ConfirmList handlers_;
};

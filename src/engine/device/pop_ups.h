#pragma once

#include <functional>
#include <string>

#include "engine/device/service.h"

namespace engine {

/// The system's own small dialogs. They return at once and leave the game running.
class PopUps : public Service<PopUps> {
public:
    enum class Answer { Yes, Later, No };

    struct Request {
        /// English; shown in the current language.
        std::string title;
        std::string message;
        /// The page that a yes opens.
        std::string address;
        /// Not called if the pop-up goes unanswered.
        std::function<void(Answer)> onAnswer;
    };

    virtual void askForRating(Request request) = 0;
    /// Opens no page if the address is empty.
    virtual void askYesOrNo(Request request) = 0;
    virtual void showMessage(Request request) = 0;
};

}  // namespace engine

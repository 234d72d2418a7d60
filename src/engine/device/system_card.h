#pragma once

#include <functional>
#include <string_view>

#include "engine/device/pop_ups.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine {

/// The templates that a platform without pop-ups or adverts of its own draws instead. The game supplies them in its
/// theme, each with a `SystemCard` on its root.
namespace system_cards {
inline constexpr std::string_view kRating = "System/RatingPopUp";
inline constexpr std::string_view kQuestion = "System/QuestionPopUp";
inline constexpr std::string_view kMessage = "System/MessagePopUp";
inline constexpr std::string_view kBanner = "System/Banner";
inline constexpr std::string_view kInterstitial = "System/Interstitial";
inline constexpr std::string_view kVideo = "System/Video";
}  // namespace system_cards

/// Where the platform and such a template meet. A card has only the parts that it needs.
class SystemCard : public Behaviour {
public:
    Handle<Label> title, message;
    /// A banner's box and the strip across the screen behind it, for the platform to size and place.
    Handle<Widget> body, strip;
    Handle<Label> countdown;
    Handle<Image> progress;
    /// What a video shows while it plays, and once it has played to its end.
    Handle<Object> whilePlaying, whenFinished;

    std::function<void(PopUps::Answer)> onAnswer;

    // Each of the buttons closes the card.
    void accept() { answer(PopUps::Answer::Yes); }
    void postpone() { answer(PopUps::Answer::Later); }
    void dismiss() { answer(PopUps::Answer::No); }

private:
    void answer(PopUps::Answer given) {
        if (object().isDoomed()) return;
        object().destroy();
        if (onAnswer) onAnswer(given);
    }
};

}  // namespace engine

/*
 * Opens a card for each pop-up request, fills in its texts and routes the player's answer back to
 * the caller. The three kinds differ in their card and in whether a yes opens the request's page.
 */
#include "platform/services/drawn_pop_ups.h"

#include "engine/device/device.h"
#include "engine/device/system_card.h"
#include "engine/scene/scene.h"

namespace platform {
namespace {

using engine::PopUps;

void present(std::string_view path, const PopUps::Request& request, bool yesOpensPage) {
    const auto card = engine::open(path)->get<engine::SystemCard>();
    card->title->setText(request.title);
    card->message->setText(request.message);
    // Holds a copy of the request, since the answer comes after present() has returned. The page
    // is opened before the caller hears the answer.
    card->onAnswer = [request, yesOpensPage](PopUps::Answer answer) {
        if (answer == PopUps::Answer::Yes && yesOpensPage) engine::device().openPage(request.address);
        if (request.onAnswer) request.onAnswer(answer);
    };
}

}  // namespace

void DrawnPopUps::askForRating(Request request) {
    present(engine::system_cards::kRating, request, true);
}

void DrawnPopUps::askYesOrNo(Request request) {
    present(engine::system_cards::kQuestion, request, !request.address.empty());
}

void DrawnPopUps::showMessage(Request request) {
    present(engine::system_cards::kMessage, request, false);
}

}  // namespace platform

#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "services/service_names.h"

/// A share button: hands the game's promotional picture and a few words to whichever application takes them.
class WhatsappSharing : public engine::Behaviour {
public:
    /// The message is the two of them, joined as they are.
    std::string shareText, gameLink;
    std::string subject;
    /// The path of a `std::string` resource that holds the picture's file.
    std::string imageName{sprites::kSharePicture};

    void shareImage();

private:
    void onDisable() override { isProcessing = false; }

    engine::Routine ShareScreenshot();

    bool isProcessing = false;
};

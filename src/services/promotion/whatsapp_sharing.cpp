/*
 * Writes a picture held as a resource to a data file with a time-stamped name, then offers that
 * file with a subject and text to the device's share call. shareImage starts the routine only
 * while isProcessing is false, so taps during a share start no second one.
 */
#include "services/promotion/whatsapp_sharing.h"

#include <fmt/chrono.h>

#include "engine/clock.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/scene/resources.h"
#include "engine/storage/files.h"

namespace {

std::string pictureFileName() {
    return fmt::format("{:%Y-%m-%d-%H%M%S}.png", engine::calendarOf(engine::localTime()));
}

}  // namespace

void WhatsappSharing::shareImage() {
    engine::log("sdsd");
    if (!isProcessing) run(ShareScreenshot());
}

engine::Routine WhatsappSharing::ShareScreenshot() {
    isProcessing = true;
    co_await engine::nextFrame();

    const auto picture = engine::Resources<std::string>::load(imageName);
    const std::filesystem::path file = std::filesystem::absolute(engine::dataFile(pictureFileName()));
    engine::writeLogLine(file.string());
    // A missing resource or a failed write skips the share, yet the flag is still cleared below
    // for the next tap.
    if (picture && engine::writeFileAtomically(file, *picture)) {
        engine::device().share({.fileAddress = "file://" + file.string(),
                                .mediaType = "image/jpeg",
                                .subject = subject,
                                .text = shareText + gameLink});
    }
    isProcessing = false;
}

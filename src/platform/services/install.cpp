/*
 * Creates the desktop services and hands each to its engine interface, which takes ownership. The
 * `unattended` flag concerns the device alone; the advert networks are installed by their own
 * function.
 */
#include "platform/services/install.h"

#include "platform/services/analytics_file.h"
#include "platform/services/curl_web.h"
#include "platform/services/desktop_device.h"
#include "platform/services/drawn_pop_ups.h"
#include "platform/services/stand_in_networks.h"

namespace platform {

void installServices(bool unattended) {
    engine::Device::install(std::make_unique<DesktopDevice>(unattended));
    engine::Analytics::install(std::make_unique<AnalyticsFile>());
    engine::PopUps::install(std::make_unique<DrawnPopUps>());
    engine::Web::install(std::make_unique<CurlWeb>());
    installStandInNetworks();
}

}  // namespace platform

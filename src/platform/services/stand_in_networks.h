#pragma once

namespace platform {

/// Serves all three advert networks from this machine, with house cards for the game itself. An advert loads after a
/// short delay, unless the setting "advertStandIn" is "fail" or "no-fill" at that moment.
void installStandInNetworks();

}  // namespace platform

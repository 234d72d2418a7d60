#pragma once

namespace platform {

/// Puts this host's implementation behind each of the engine's device interfaces. When `unattended`, pages are
/// recorded in the data folder instead of opened.
void installServices(bool unattended);

}  // namespace platform

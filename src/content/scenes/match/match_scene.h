#pragma once

class CoreGame;

namespace content {

/// Builds all of the match scene; a developer's scene may add to it.
CoreGame& addMatch();

}  // namespace content

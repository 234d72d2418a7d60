#pragma once

namespace content {

/// Builds all of the match scene; a developer's scene may add to it.
void buildMatchScene();

}  // namespace content

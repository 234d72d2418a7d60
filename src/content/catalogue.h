#pragma once

namespace content {

/// Tells the engine of every resource, template and scene. Nothing is built until it is first used.
void defineCatalogue();

}  // namespace content

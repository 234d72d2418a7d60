#pragma once

namespace content {

/// Adds the template registry and the sound manager to the scene. Their first copies stay for the whole run.
void addPersistentObjects();

}  // namespace content

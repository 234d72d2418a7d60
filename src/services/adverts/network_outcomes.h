#pragma once

#include <functional>
#include <string>

// What the adapters of all the networks do alike.

/// Sends the tag with the analytics event "AdServed".
void reportAdvert(const std::string& tag);

/// A network has put an advert on the screen: reports it and ends the walk through the network sequence.
void noteAdvertShown(const std::string& tag);

/// A network says that a video was watched. Pays only if a reward is still owed, and says whether one was.
bool settleOwedReward();

/// Handlers for a network's events that only write a line to the debug log; the second appends the error.
std::function<void()> logging(std::string line);
std::function<void(const std::string&)> loggingError(std::string line);

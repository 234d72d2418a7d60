/*
 * Describes a squad member as plain values that can be copied and compared.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

/// One member of the own squad. Skills run from 0 to 100.
struct TeamManagement {
    TeamManagement() = default;
    // The number comes before the name, unlike the order of the members. Both are texts, so
    // swapped arguments would still compile.
    TeamManagement(std::string_view num, std::string_view name, float aggression, float dribling, float physical,
                   float ballControl)
        : PlayerName(name),
          ShirtNumber(num),
          Aggression(aggression),
          Dribling(dribling),
          Physical(physical),
          BallControl(ballControl) {}

    std::string PlayerName;
    std::string ShirtNumber;
    float Aggression = 0;
    float Dribling = 0;
    float Physical = 0;
    float BallControl = 0;

    // Compares the skills exactly, without a tolerance.
    bool operator==(const TeamManagement&) const = default;
};

#pragma once

/// Reports how far into the world map the player gets, with one maximum for the first levels and one for the rest.
class AnalyticConstants {
public:
    static inline int MaximumLevelPlayed = 0;
    static inline int initialMaximumLevelPlayed = 0;

    /// Takes both maxima from the preference store.
    static void InitalCalls();
    /// Reports `GameConstants::MapLevelNo` if it raises the maximum of its range.
    static void UpdateAnalytics();

    static int getMaximumLevelPlayed();
    static int getinitialMaximumLevelPlayed();
    static void saveMaximumLevelPlayed(int num);
    static void saveinitialMaximumLevelPlayed(int num);
};

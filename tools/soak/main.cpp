// Plays many seeded full-length matches with the bots, prints what kind of football came of it, and fails if any
// match was unsound or any figure is out of its range.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <span>
#include <thread>

#include "app/arguments.h"
#include "career/challenges/core_levels.h"
#include "engine/log.h"
#include "playtest/match_control.h"
#include "playtest/match_report.h"

namespace {

using namespace playtest;
using Side = MatchReport::Side;

// One kind of match-up. The order of the pairings matters: main sorts results into series by the
// same modulo as play, and judge unpacks the series by position.
struct Pairing {
    std::string_view title;
    BotStyle style;
    int opponent;
};

/// Match n has seed n + 1 and the pairing n modulo their number.
constexpr std::array<Pairing, 3> kPairings{{
    {"play against opponent 0", BotStyle::Play, 0},
    {"play against opponent 12", BotStyle::Play, 12},
    {"idle against opponent 0", BotStyle::Idle, 0},
}};

// Written by a child process into shared memory and read by the parent, so it must hold plain
// values only: a pointer to the child's heap would mean nothing in the parent.
struct Outcome {
    MatchReport report;
    int faults = 0;
    double processorSeconds = 0;
};

Outcome play(int number) {
    const Pairing& pairing = kPairings[number % kPairings.size()];
    // The process id keeps matches that run at the same time out of each other's data.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("brendavor-soak-{}", ::getpid());
    Outcome outcome;
    {
        Driver game({.dataFolder = folder, .seed = number + 1u});
        // After the launch has begun, which sends the log to standard error.
        engine::redirectLog([](std::string_view line) {
            if (line.starts_with("fault:")) fmt::print(stderr, "{}\n", line);
        });
        game.waitUntil([] { return bool(CoreLevels::instance); }, 60);
        loadMatch(game, GameMode::QUICK_MATCH, "America", pairing.opponent);
        setScore(0, 0);
        // Processor time, unlike wall time, does not grow when other jobs compete for the cores.
        // Launch and loading are left out.
        const std::clock_t start = std::clock();
        outcome.report = watchMatch(game, pairing.style);
        outcome.processorSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    }
    // Read after the block has destroyed the driver, so faults raised during shutdown count too;
    // the folder is likewise removed only once the game is gone.
    outcome.faults = engine::faultCount();
    std::filesystem::remove_all(folder);
    return outcome;
}

/// Every match gets a process of its own, so that they run side by side. One that crashes leaves an empty report.
std::vector<Outcome> playAll(int count, int jobs) {
    const std::size_t bytes = count * sizeof(Outcome);
    // The mapping must be shared: with a private one, each child would write to its own copy and
    // the parent would see only zeros.
    void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("out of memory");
    const std::span shared(static_cast<Outcome*>(memory), count);
    for (int number = 0; number < count; ++number) {
        // Keeps at most `jobs` children alive: with 4, matches 0 to 3 start at once, and match 4
        // waits until some child has ended.
        if (number >= jobs) ::wait(nullptr);
        if (::fork() != 0) continue;
        shared[number] = play(number);
        // Without this the child would carry on with the loop and fork matches of its own. If play
        // throws, the child leaves through the handler in main instead, and its slot stays zero.
        std::exit(0);
    }
    while (::wait(nullptr) > 0) continue;
    // Every child has ended by now, and each wrote only its own slot, so no lock is needed. The
    // copy must come before the memory is unmapped.
    std::vector<Outcome> outcomes(shared.begin(), shared.end());
    ::munmap(memory, bytes);
    return outcomes;
}

// Running totals over matches. Only the tallies of `sum` are filled; its other fields keep their
// defaults. A draw counts as neither won nor lost.
struct Series {
    int matches = 0, won = 0, lost = 0, badSetPieces = 0;
    MatchReport sum;

    void add(const MatchReport& report) {
        const int lead = report.total(Side::kOwn).goals - report.total(Side::kOpponents).goals;
        ++matches;
        won += lead > 0;
        lost += lead < 0;
        badSetPieces += report.badSetPieces;
        for (const int side : {0, 1}) {
            for (const int half : {0, 1}) sum.tallies[side][half] += report.tallies[side][half];
        }
    }
    double perMatch(int count) const { return static_cast<double>(count) / matches; }
    int both(int Tally::*count) const { return sum.total(Side::kOwn).*count + sum.total(Side::kOpponents).*count; }
    // Divides the totals rather than averaging the matches: 3 saves of 4 shots and then 0 of 6
    // give 0.3, not 0.375. With nothing to divide by, 0 / 0 is not a number, which fails any check
    // in judge.
    double share(int Tally::*part, int Tally::*whole) const { return static_cast<double>(both(part)) / both(whole); }
};

// Each column is as wide as its heading plus the two blanks before it, so a changed heading needs
// a changed width.
void print(std::string_view title, const Series& series) {
    fmt::print("\n{}: {} matches, won {}, lost {}\n", title, series.matches, series.won, series.lost);
    fmt::print(
        "                  goals  on target  saved  passes  received  throw-ins  corners  goal kicks  ball (s)\n");
    for (const int side : {0, 1}) {
        for (const int half : {0, 1}) {
            const Tally& t = series.sum.tallies[side][half];
            fmt::print("  {:9} half {}{:5}{:11}{:7}{:8}{:10}{:11}{:9}{:12}{:10}\n", side == 0 ? "own" : "opponents",
                       half + 1, t.goals, t.shotsOnTarget, t.shotsSaved, t.passes, t.passesReceived, t.throwIns,
                       t.corners, t.goalKicks, t.framesWithBall / engine::kFramesPerSecond);
        }
    }
}

// The smallest of ten counts: for each side, the goals of either half, and throw-ins, corners and
// goal kicks over the whole match. A zero shows that some kind of event never happened, which
// larger totals would hide.
int rarestEvent(const Series& series) {
    int rarest = std::numeric_limits<int>::max();
    for (const Side side : {Side::kOwn, Side::kOpponents}) {
        const auto& [first, second] = series.sum.tallies[side];
        const Tally both = series.sum.total(side);
        rarest = std::min({rarest, first.goals, second.goals, both.throwIns, both.corners, both.goalKicks});
    }
    return rarest;
}

// Prints every figure with its range and carries on after a failure, so one run shows all that is
// out of range. Both ends of a range are allowed.
bool judge(const std::array<Series, kPairings.size()>& series, const Series& all, int unsound) {
    bool passed = true;
    const auto check = [&](std::string_view what, double figure, double low, double high) {
        const bool holds = figure >= low && figure <= high;
        fmt::print("{:4} {:56}{:7.2f}  ({:g} to {:g})\n", holds ? "ok" : "FAIL", what, figure, low, high);
        passed &= holds;
    };
    const auto& [easy, hard, idle] = series;
    fmt::print("\n");
    check("unsound matches", unsound, 0, 0);
    check("set pieces at the wrong end or not put into play", all.badSetPieces, 0, 0);
    check("share won against opponent 0", easy.perMatch(easy.won), 0.6, 1);
    check("goals a match against opponent 0", easy.perMatch(easy.both(&Tally::goals)), 2, 8);
    // The upper limit moves with the easier pairing: if 0.8 of those matches were won, at most
    // 0.65 may be won here, so the stronger opponent has to make a difference.
    check("share won against opponent 12", hard.perMatch(hard.won), 0, easy.perMatch(easy.won) - 0.15);
    check("share that the idle bot lost", idle.perMatch(idle.lost), 0.51, 1);
    check("share of shots on target saved", all.share(&Tally::shotsSaved, &Tally::shotsOnTarget), 0.25, 0.75);
    check("share of passes received", all.share(&Tally::passesReceived, &Tally::passes), 0.5, 1);
    check("fewest goals in a half or set pieces of a kind, by side", rarestEvent(all), 1, INFINITY);
    return passed;
}

}  // namespace

int main(int count, char** words) try {
    const app::Arguments arguments(count, words, {}, {"--matches", "--jobs"});
    // At least one match for each pairing, so that no series is empty and perMatch never divides
    // by zero. The default of 210 gives each pairing 70.
    const int matches = std::max<int>(kPairings.size(), std::stoi(arguments.value("--matches", "210")));
    // hardware_concurrency may return 0 when the number is unknown; the call to playAll below
    // raises that to 1.
    const int jobs = std::stoi(arguments.value("--jobs", std::to_string(std::thread::hardware_concurrency())));

    std::array<Series, kPairings.size()> series;
    Series all;
    int unsound = 0;
    double simulated = 0, spent = 0;
    for (const auto& [report, faults, processorSeconds] : playAll(matches, std::max(jobs, 1))) {
        // Outcomes come in match order, and all.matches is still this match's number until the
        // next line adds it. From then on it equals the seed, which is what the message below
        // prints.
        series[all.matches % series.size()].add(report);
        all.add(report);
        simulated += report.simulatedSeconds;
        spent += processorSeconds;
        // A logged fault makes a match unsound even if its report is in order.
        if (report.isSound() && faults == 0) continue;
        ++unsound;
        fmt::print("seed {}: full time {}, {} faults, {} frames astray, stoppage {:.0f} s, deadlock {:.0f} s\n",
                   all.matches, report.reachedFullTime, faults, report.framesAstray, report.longestStoppage,
                   report.longestDeadlock);
    }
    for (std::size_t i = 0; i < series.size(); ++i) print(kPairings[i].title, series[i]);
    fmt::print("\n{:.0f} simulated seconds a processor second\n", simulated / spent);
    return judge(series, all, unsound) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "soak: {}\n", error.what());
    return 1;
}

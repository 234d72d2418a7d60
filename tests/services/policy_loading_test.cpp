/*
 * Plays launches of the game whose advert policy comes from an HTTP address or from a file, and
 * checks which values end up in AdConstants. The download test answers as the server from the
 * test's own thread: the address goes into the settings before the launch, the game runs until its
 * request is due, and the reply is given between frames. The document test points a setting at a
 * file and looks at how single values are read. Both measure time on the engine's unscaled clock.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

#include "services/ad_constants.h"
#include "services/adverts/adload_plist_json_data.h"
#include "services/services_journey.h"
#include "state/scene_names.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Listens on a free loopback port from its construction, so that a launch can be told the address.
class LoopbackServer {
public:
    // The port is left at zero, so the kernel picks a free one at bind; getsockname then writes it
    // back into place, and only after that can the address be built.
    LoopbackServer() {
        sockaddr_in place{.sin_family = AF_INET, .sin_addr{htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof place;
        auto* generic = reinterpret_cast<sockaddr*>(&place);
        EXPECT_TRUE(::bind(socket_, generic, size) == 0 && ::listen(socket_, 1) == 0 &&
                    ::getsockname(socket_, generic, &size) == 0);
        address = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port)) + "/policy.json";
    }
    // A copy would close the same descriptor a second time.
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() { ::close(socket_); }

    std::string address;

    /// Waits for one request.
    void answer(int status, const std::string& body) const {
        // Blocks the calling thread until a client connects. No frame can run meanwhile, so the
        // game must already have started its request.
        const int client = ::accept(socket_, nullptr, nullptr);
        char request[2048];
        EXPECT_GT(::recv(client, request, sizeof request, 0), 0);
        // No length is sent: the body ends where the connection closes, so the close below is part
        // of the reply.
        const std::string reply = fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\n\r\n{}", status, body);
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(client);
    }

private:
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
};

// One server reply and what the game must make of it: source is the value expected in the
// AdsLoadStatus event, connected the expected isInternetConnected.
struct ServerCase {
    const char* name;
    /// 0 never answers.
    int status;
    std::string body;
    std::string source;
    bool connected;
};

// The suite uses this output as the test's name, which may hold only letters, digits and
// underscores.
void PrintTo(const ServerCase& served, std::ostream* out) {
    *out << served.name;
}

const std::string kDocument = R"({"gameovercount": "7"})";

class PolicyDownload : public ServicesJourney, public testing::WithParamInterface<ServerCase> {};

TEST_P(PolicyDownload, TheGameReachesTheMenuOnceAndSaysWhereItsPolicyCameFrom) {
    const ServerCase& served = GetParam();
    const LoopbackServer server;
    configure({{"advertPolicyAddress", server.address}});
    launch([&](Game& game) {
        ::setenv("no_proxy", "127.0.0.1", 1);
        game.waitForScene(scenes::kPlugin);
        const double start = engine::unscaledTime();
        // Gives the scene a frame to start the download before answer() blocks.
        game.runFrames(1);
        if (served.status != 0) {
            server.answer(served.status, served.body);
            // The game's clock is virtual and the download's is not.
            game.setAutopilot([] {
                if (AdConstants::onRewardedValues.empty()) std::this_thread::sleep_for(10ms);
            });
        }
        game.waitForScene(scenes::kMainMenu);
        // The silent case has to last 11.9 to 13.1 seconds and an answered one under 11, so a
        // reply that was missed cannot pass for one that was used.
        if (served.status == 0) {
            EXPECT_NEAR(engine::unscaledTime() - start, 12.5, 0.6);
        } else {
            EXPECT_LT(engine::unscaledTime() - start, 11);
        }
        game.wait(3);
        EXPECT_EQ(AdConstants::gameovercount, served.source == "ONLINE" ? 7 : 0);
        EXPECT_EQ(AdloadPlistJsonData::isInternetConnected, served.connected);
        // Exactly one event is allowed, so a time limit that still fired after the reply would
        // fail here.
        EXPECT_THAT(eventValues("AdsLoadStatus"), ElementsAre(served.source));
    });
}

// Error and Oversized carry the good document, so only the status or the 70,000 extra spaces can
// be the reason to refuse it. Garbage arrives with status 200 and therefore still counts as
// connected.
INSTANTIATE_TEST_SUITE_P(Services, PolicyDownload,
                         testing::Values(ServerCase{"Good", 200, kDocument, "ONLINE", true},
                                         ServerCase{"Error", 500, kDocument, "LOCAL", false},
                                         ServerCase{"Garbage", 200, "<html>\xff[[[", "LOCAL", true},
                                         ServerCase{"Oversized", 200, kDocument + std::string(70'000, ' '), "LOCAL",
                                                    false},
                                         ServerCase{"Silent", 0, "", "LOCAL", false}),
                         testing::PrintToStringParamName());

using PolicyDocument = ServicesJourney;

TEST_F(PolicyDocument, OddValuesReadAsZeroAndMissingKeysKeepTheirInitialValues) {
    const auto policy = folder.path() / "policy.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the launch.
    std::ofstream(policy) << R"({"mainmenucount": " +3 ", "gameovercount": "-2", "pausemenucount": "x",
        "onplayingcount": 4, "adAfterPlay": "99999999999", "onMoreGames": "23", "onPauseMenu": ["1"], "other": "1"})";
    configure({{"advertPolicy", policy}});
    launch([](Game& game) {
        using C = AdConstants;
        game.waitForScene(scenes::kPlugin);
        const double start = engine::unscaledTime();
        // The result needs no check: a wait that ran out would show as 10 seconds below.
        game.waitUntil(engine::isLoadingScene, 10);
        EXPECT_NEAR(engine::unscaledTime() - start, 2.5, 0.1);
        // In order: " +3 " gives 3, "-2" and "x" give 0, the bare number 4 is taken as it is, the
        // absent onbecomeactivecount keeps 1, and "99999999999", too large for a 32-bit int, gives
        // 0.
        EXPECT_THAT((std::array{C::mainmenucount, C::gameovercount, C::pausemenucount, C::onplayingcount,
                                C::onbecomeactivecount, C::adAfterPlay, C::moreGamesPreferenceItem}),
                    ElementsAre(3, 0, 0, 4, 1, 0, 2));
        EXPECT_EQ(C::timeToDelayAds, 10);
        EXPECT_EQ(C::onPauseValues, "1+2+3+21");
    });
}

}  // namespace

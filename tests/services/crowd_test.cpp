// The service under a crowd of callers who send their requests a byte at a time.
#include "services/server/front/front.h"
#include "services/server/service.h"
#include "support/slow_callers.h"
#include "support/test_device.h"
#include "support/test_transport.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

// Starts a real service, surrounds it with slow connections, and checks that an ordinary request
// is still answered while the connections from one address are capped.
TEST(Crowd, SlowCallersKeepNoPlayerWaitingAndOneAddressTakesFewConnections) {
    TemporaryFolder folder;
    ConsoleLog log;
    const server::Service service({.databasePath = folder.path() + "/db", .threads = 32}, log);
    const int port = std::stoi(service.address().substr(service.address().rfind(':') + 1));
    const SlowCallers crowd(port, {.spreadOver = 200, .fromOneAddress = 40});

    const HttpRequest announcement{service.address() + "/api/announcement",
                                   {{"Content-Type", "application/json"}},
                                   R"({"template":"marquee"})"};
    EXPECT_EQ(fetch(announcement).value_or(HttpResponse()).status, 200);
    // All 200 spread callers stay, but of the 40 from one address only its allowance does.
    EXPECT_EQ(crowd.held(), 200 + server::connectionsPerAddress);
    EXPECT_EQ(crowd.heldFromOneAddress(), server::connectionsPerAddress);
}

} // namespace
} // namespace morvane

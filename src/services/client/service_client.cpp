/*
 * Adds one ServerLink to the scene, builds around it the clients that share it, and hands them out
 * together as one Services.
 */
#include "services/client/service_client.h"

#include "services/client/account_client.h"
#include "services/client/ad_stand_in.h"
#include "services/client/backend_client.h"
#include "services/client/marquee.h"
#include "services/client/play_time_watch.h"
#include "services/client/server_link.h"
#include "services/client/sign_in_sheet.h"

namespace morvane {
namespace {

struct ServiceClient final : Component {
    ServiceClient(Scene& scene, ServerLink& link)
        : Component(scene, "ServiceClient"), accounts(link, scene.add<SignInSheet>(link)),
          backend(link), all{accounts, scene.add<PlayTimeWatch>(link), scene.add<Marquee>(link), backend,
                             link,     scene.add<AdStandIn>()} {}

    // Stays declared before `all`, as does `backend`: members are initialised in this order, and
    // `all` is built from both.
    AccountClient accounts;
    BackendClient backend;
    Services all;
};

} // namespace

Services& installServiceClient(Scene& scene, HttpClient& transport, EmbeddedService& embedded) {
    // The inner add runs first, as the clients need the link when they are built.
    return scene.add<ServiceClient>(scene.add<ServerLink>(transport, embedded)).all;
}

} // namespace morvane

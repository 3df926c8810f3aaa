/*
 * Signs a guest in to the test service: the request is started first, the guest button's handler
 * then answers it, and only then is it awaited.
 */
#include "support/test_client.h"

namespace morvane {

TestClient::TestClient(TestService& service) : transport(clock, &service) {
    engine_.services = &transport.installer()(scene_);
    const Future<User> user = services().accounts.signIn();
    (*engine_.ui.handler("SignIn.asGuest"))(0);
    userId = await(user).objectId;
}

std::string TestClient::saveRecord(decltype(BackendRow::fields) fields) {
    return await(services().backend.save({"UPData", "", std::move(fields)}));
}

} // namespace morvane

// Puts the client of every platform service into a scene.
#pragma once

#include "platform/services.h"
#include "services/client/http_client.h"
#include "services/client/server_link.h"

namespace morvane {

class Scene;

/// The services live as long as the scene, and `transport` and `embedded` must outlive it. `embedded` is the
/// service to use while no server address is configured.
Services& installServiceClient(Scene& scene, HttpClient& transport, EmbeddedService& embedded);

} // namespace morvane

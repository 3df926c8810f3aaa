// Puts the client of every platform service into a scene.
#pragma once

#include "platform/services.h"
#include "services/client/http_client.h"

namespace morvane {

class Scene;

/// The services live as long as the scene, and `transport` must outlive it. `embeddedAddress` is the service
/// to use while no server address is configured.
Services& installServiceClient(Scene& scene, HttpClient& transport, const std::string& embeddedAddress);

} // namespace morvane

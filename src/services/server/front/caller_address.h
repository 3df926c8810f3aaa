// Who is calling, as the per-address limits count a caller. A connection's own address is the caller's,
// unless the connection comes from a proxy in front that the operator trusts: then each request is the caller
// that the proxy names in the X-Forwarded-For that it adds. Nobody else's header is believed, since anyone
// can write one. This machine itself has no address of its own to the limits: its loopback, and the address
// that it was called at, are where a proxy on it would call from.
#pragma once

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/network_v4.hpp>
#include <boost/asio/ip/network_v6.hpp>
#include <boost/beast/http/fields.hpp>

#include <string>
#include <vector>

namespace morvane::server {

/// The key that the per-address limits count a caller by: an IPv4 address, or all of one subscriber's IPv6
/// network, its /64.
std::string addressKey(const boost::asio::ip::address& address);

/// Only 127.0.0.1 and ::1 are this machine, beside the address that the caller connected to: the rest of the
/// IPv6 addresses whose /64 is that of ::1 (::2, ::1.2.3.4) may come from anywhere.
bool isThisMachine(const boost::asio::ip::address& remote, const boost::asio::ip::address& local);

/// The proxies whose X-Forwarded-For is believed: addresses, or networks such as 10.0.0.0/8 or fd00::/8.
class TrustedProxies {
public:
    TrustedProxies() = default;
    /// Throws std::invalid_argument for a text that is neither an address nor a network.
    explicit TrustedProxies(const std::vector<std::string>& proxies);

    bool trust(const boost::asio::ip::address& address) const;

private:
    std::vector<boost::asio::ip::network_v4> ipv4_;
    std::vector<boost::asio::ip::network_v6> ipv6_;
};

/// The caller at the other end of a connection.
struct Caller {
    /// As the per-address limits count it; empty for this machine, which they do not count.
    std::string address;
    /// A trusted proxy, whose requests each name their own caller. Its connections are not counted as an
    /// address's: they are many players'.
    bool proxy = false;

    /// Whose request this is: the caller that a proxy names in the last address of the last X-Forwarded-For,
    /// which is the one that it added itself; otherwise, or when it names none that can be read, the
    /// connection's own.
    std::string addressOf(const boost::beast::http::fields& head) const;
};

Caller callerOf(const TrustedProxies& proxies, const boost::asio::ip::address& remote,
                const boost::asio::ip::address& local);

} // namespace morvane::server

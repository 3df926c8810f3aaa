#include "services/server/front/caller_address.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace morvane::server {
namespace {

namespace ip = boost::asio::ip;

/// An IPv4 caller on a socket that listens for both is the IPv4 caller that it is.
ip::address unmapped(const ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return ip::make_address_v4(ip::v4_mapped, address.to_v6());
    return address;
}

/// The address that a proxy wrote: plain, as proxies write it, or bracketed or with a port, as some do.
std::optional<ip::address> readAddress(std::string_view text) {
    constexpr std::string_view blank = " \t";
    const std::size_t first = text.find_first_not_of(blank);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blank) - first + 1);
    if (text.starts_with('[')) {
        const std::size_t end = text.find(']');
        if (end == std::string_view::npos) return std::nullopt;
        text = text.substr(1, end - 1);
    } else if (std::ranges::count(text, ':') == 1) {
        text = text.substr(0, text.find(':'));
    }
    boost::system::error_code unreadable;
    const ip::address address = ip::make_address(text, unreadable);
    if (unreadable) return std::nullopt;
    return unmapped(address);
}

/// Where a proxy on this machine calls from. The rest of 127.0.0.0/8 only this machine can call from as well,
/// but what calls from there is counted as a caller of its own, as tests and benchmarks make use of.
bool isOwnLoopback(const ip::address& address) {
    return address == ip::address(ip::address_v4::loopback()) ||
           address == ip::address(ip::address_v6::loopback());
}

} // namespace

std::string addressKey(const ip::address& address) {
    const ip::address plain = unmapped(address);
    if (plain.is_v4()) return plain.to_string();
    ip::address_v6::bytes_type network = plain.to_v6().to_bytes();
    std::fill(network.begin() + 8, network.end(), 0);
    return ip::address_v6(network).to_string() + "/64";
}

bool isThisMachine(const ip::address& remote, const ip::address& local) {
    const ip::address caller = unmapped(remote);
    return caller == unmapped(local) || isOwnLoopback(caller);
}

TrustedProxies::TrustedProxies(const std::vector<std::string>& proxies) {
    for (const std::string& proxy : proxies) {
        boost::system::error_code failed;
        const std::string network = proxy.find('/') == std::string::npos
                                        ? proxy + (proxy.find(':') == std::string::npos ? "/32" : "/128")
                                        : proxy;
        if (network.find(':') == std::string::npos) {
            const ip::network_v4 ipv4 = ip::make_network_v4(network, failed);
            if (!failed) ipv4_.push_back(ipv4.canonical());
        } else {
            const ip::network_v6 ipv6 = ip::make_network_v6(network, failed);
            if (!failed) ipv6_.push_back(ipv6.canonical());
        }
        if (failed)
            throw std::invalid_argument("A trusted proxy is neither an address nor a network: " + proxy);
    }
}

bool TrustedProxies::trust(const ip::address& address) const {
    const ip::address caller = unmapped(address);
    if (caller.is_v4())
        return std::ranges::any_of(ipv4_, [&](const ip::network_v4& network) {
            return ip::network_v4(caller.to_v4(), network.prefix_length()).canonical() == network;
        });
    return std::ranges::any_of(ipv6_, [&](const ip::network_v6& network) {
        return ip::network_v6(caller.to_v6(), network.prefix_length()).canonical() == network;
    });
}

std::string Caller::addressOf(const boost::beast::http::fields& head) const {
    if (!proxy) return address;
    std::optional<ip::address> named;
    const auto [begin, end] = head.equal_range("X-Forwarded-For");
    for (auto field = begin; field != end; ++field) {
        const std::string_view list = field->value();
        named = readAddress(list.substr(list.rfind(',') == std::string_view::npos ? 0 : list.rfind(',') + 1));
    }
    if (!named) return address;
    return isOwnLoopback(*named) ? std::string() : addressKey(*named);
}

Caller callerOf(const TrustedProxies& proxies, const ip::address& remote, const ip::address& local) {
    const bool thisMachine = isThisMachine(remote, local);
    return {thisMachine ? std::string() : addressKey(remote), proxies.trust(remote)};
}

} // namespace morvane::server

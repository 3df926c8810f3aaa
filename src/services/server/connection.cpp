#include "services/server/connection.h"

#include <poll.h>

namespace morvane::server {
namespace {

constexpr std::size_t largestHead = 16 * 1024;
constexpr int longestSilenceMilliseconds = 5000;
/// The game has stopped waiting by then.
constexpr std::chrono::seconds longestRequest(20);

BIO* layersOver(int socket, SSL_CTX* tls) {
    BIO_socket_nbio(socket, 1);
    BIO* layers = BIO_new_socket(socket, BIO_CLOSE);
    if (tls) layers = BIO_push(BIO_new_ssl(tls, /*client=*/0), layers);
    return BIO_push(BIO_new(BIO_f_buffer()), layers);
}

} // namespace

Connection::Connection(int socket, SSL_CTX* tls)
    : socket_(socket), layers_(layersOver(socket, tls), BIO_free_all),
      deadline_(std::chrono::steady_clock::now() + longestRequest) {}

ssize_t Connection::read(char* bytes, std::size_t size) {
    if ((inHead_ && bytesRead_ >= largestHead) || std::chrono::steady_clock::now() > deadline_) return -1;
    std::size_t count = 0;
    while (BIO_read_ex(layers_.get(), bytes, size, &count) != 1)
        if (!becomesReady(layers_.get())) return -1;
    bytesRead_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* bytes, std::size_t size) {
    BIO* unbuffered = BIO_next(layers_.get());
    std::size_t count = 0;
    while (BIO_write_ex(unbuffered, bytes, size, &count) != 1)
        if (!becomesReady(unbuffered)) return -1;
    return static_cast<ssize_t>(count);
}

bool Connection::becomesReady(const BIO* layer) const {
    if (!BIO_should_retry(layer) || std::chrono::steady_clock::now() > deadline_) return false;
    pollfd watched{socket_, static_cast<short>(BIO_should_read(layer) ? POLLIN : POLLOUT), 0};
    return ::poll(&watched, 1, longestSilenceMilliseconds) > 0;
}

} // namespace morvane::server

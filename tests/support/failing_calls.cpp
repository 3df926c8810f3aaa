#include "support/failing_calls.h"

#include <dlfcn.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sodium.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

namespace morvane {
namespace {

std::atomic<int> serverTlsFailures = 0, passwordCheckFailures = 0;

/// Whether this call is one of those told to fail.
bool failsNow(std::atomic<int>& failures) {
    int left = failures.load();
    while (left > 0)
        if (failures.compare_exchange_weak(left, left - 1)) return true;
    return false;
}

/// The library's own definition of `name`, which this program's hides.
template <typename Function>
Function* library(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

} // namespace

void failServerTls(int count) {
    serverTlsFailures = count;
}

void failPasswordChecks(int count) {
    passwordCheckFailures = count;
}

} // namespace morvane

extern "C" SSL* SSL_new(SSL_CTX* context) {
    static auto* const real = morvane::library<SSL*(SSL_CTX*)>("SSL_new");
    if (context && SSL_CTX_get_ssl_method(context) == TLS_server_method() &&
        morvane::failsNow(morvane::serverTlsFailures)) {
        // As the library itself tells of a failed allocation.
        ERR_raise(ERR_LIB_SSL, ERR_R_MALLOC_FAILURE);
        return nullptr;
    }
    return real(context);
}

// As under a limit on the address space: the allocation fails, and errno says EINVAL, not ENOMEM.
extern "C" int crypto_pwhash(unsigned char* out, unsigned long long outLength, const char* password,
                             unsigned long long passwordLength, const unsigned char* salt,
                             unsigned long long operations, std::size_t memory, int algorithm) {
    static auto* const real =
        morvane::library<int(unsigned char*, unsigned long long, const char*, unsigned long long,
                             const unsigned char*, unsigned long long, std::size_t, int)>("crypto_pwhash");
    if (morvane::failsNow(morvane::passwordCheckFailures)) {
        errno = EINVAL;
        return -1;
    }
    return real(out, outLength, password, passwordLength, salt, operations, memory, algorithm);
}

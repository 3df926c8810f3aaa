/*
 * Sends real requests through NetworkTransport over loopback sockets and reduces most outcomes to
 * a status number, where 0 stands for a request that failed. Some tests talk to the real service,
 * over TLS with a certificate made on the spot or over plain HTTP. Others talk to a bare TCP peer
 * that writes a canned reply whatever it is asked. Trust is set through Qt's process-wide default
 * TLS configuration, so the fixture saves it at the start and restores it at the end of each test.
 */
#include "platform/services/service_error.h"
#include "platform/settings.h"
#include "services/server/service.h"
#include "shell/network_transport.h"
#include "support/test_device.h"

#include <QProcess>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace morvane {
namespace {

struct NetworkTest : testing::Test {
    NetworkTest() {
        // Qt's networking needs an application object, and a process may hold only one, so one is
        // made only if none exists yet.
        if (!QCoreApplication::instance()) app.emplace(noArguments, nullptr);
    }
    ~NetworkTest() override { QSslConfiguration::setDefaultConfiguration(trustBefore); }

    /// Its status is 0 when the request fails.
    static HttpResponse answerTo(const HttpRequest& request) {
        // Made anew for each request, after serveTls has set the default trust.
        NetworkTransport transport;
        const Future<HttpResponse> answer = transport.send(request);
        // Waits while processing events, without which the answer could not arrive. After 60
        // seconds it gives -1, which equals neither a real status nor the 0 of a failure, so a
        // hang cannot pass for a refused request.
        if (!QTest::qWaitFor([&] { return answer.settled(); }, 60'000)) return {-1};
        try {
            // The future has settled, so this returns the response or throws the error that it
            // holds.
            return answer.await_resume();
        } catch (const ServiceError&) {
            return {};
        }
    }

    static int statusOf(const HttpRequest& request) { return answerTo(request).status; }

    static HttpRequest announcement(const std::string& address) {
        return {address + "/api/announcement",
                {{"Content-Type", "application/json"}},
                R"({"template":"marquee"})"};
    }

    /// A service on 127.0.0.1 with a new self-signed certificate for `certifiedAddress`.
    server::Service serveTls(const QString& certifiedAddress, bool trusted) {
        const QString base = QString::fromStdString(folder.path()) + "/";
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test",
                                  "-addext", "subjectAltName=IP:" + certifiedAddress, "-keyout", base + "key",
                                  "-out", base + "certificate"});
        EXPECT_TRUE(openssl.waitForFinished());
        // Starts from the saved configuration and not the current default, so a certificate
        // trusted by an earlier call in the same test does not stay trusted.
        QSslConfiguration trust = trustBefore;
        // The certificate is self-signed, so it serves as its own authority. This replaces the
        // whole list of authorities.
        if (trusted) trust.setCaCertificates(QSslCertificate::fromPath(base + "certificate"));
        QSslConfiguration::setDefaultConfiguration(trust);
        return {{.databasePath = folder.path() + "/db",
                 .certificateFile = folder.path() + "/certificate",
                 .keyFile = folder.path() + "/key"},
                log};
    }

    // QCoreApplication keeps a reference to this count, so it is declared before the application
    // and outlives it.
    int noArguments = 0;
    std::optional<QCoreApplication> app;
    const QSslConfiguration trustBefore = QSslConfiguration::defaultConfiguration();
    TemporaryFolder folder;
    ConsoleLog log;
};

TEST_F(NetworkTest, TlsNeedsATrustedCertificateForTheRightHost) {
    EXPECT_EQ(statusOf(announcement(serveTls("127.0.0.1", true).address())), 200);
    EXPECT_EQ(statusOf(announcement(serveTls("127.0.0.1", false).address())), 0);
    EXPECT_EQ(statusOf(announcement(serveTls("127.0.0.2", true).address())), 0);
}

TEST_F(NetworkTest, ARefusalIsAnAnswerAndAStoppedServerIsNone) {
    std::optional<server::Service> service(std::in_place, server::ServiceOptions{folder.path() + "/db"}, log);
    // Copied, because the last request goes to this address after the service is gone.
    const std::string address = service->address();
    EXPECT_EQ(statusOf({address + "/nothing"}), 404);
    const HttpResponse refusal = answerTo({address + "/api/accounts/sign-in",
                                           {{"Content-Type", "application/json"},
                                            {"X-Client-Id", std::string(settings::clientId)},
                                            {"X-Client-Token", std::string(settings::clientToken)}},
                                           R"({"name":"nobody","password":"a guess"})"});
    EXPECT_EQ(refusal.status, 401);
    EXPECT_EQ(refusal.body, R"({"error":"Wrong name or password"})");
    service.reset();
    EXPECT_EQ(statusOf(announcement(address)), 0);
}

TEST_F(NetworkTest, NoRedirectIsFollowedAndNoHalfAnswerTaken) {
    // The second reply promises 100 bytes and sends 11; the third sends nothing. The peer keeps
    // both connections open, so only the timeout ends them.
    const std::pair<const char*, int> cases[] = {
        {"HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n", 302},
        {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf a save", 0},
        {"", 0},
    };
    for (const auto& [reply, status] : cases) {
        QTcpServer peer;
        ASSERT_TRUE(peer.listen(QHostAddress::LocalHost));
        QObject::connect(&peer, &QTcpServer::newConnection,
                         [&peer, text = reply] { peer.nextPendingConnection()->write(text); });
        const std::string url = "http://127.0.0.1:" + std::to_string(peer.serverPort()) + "/";
        // One second is enough where the answer never completes; the redirect gets 30, so that a
        // slow machine does not turn its 302 into a 0.
        EXPECT_EQ(statusOf({.url = url, .timeoutSeconds = status == 0 ? 1 : 30}), status) << reply;
    }
}

TEST_F(NetworkTest, AnAnswerLargerThanAnyIsCutOffAndSaysSo) {
    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost));
    // One byte over the limit, the smallest answer that must be refused.
    const std::size_t length = largestAnswer + 1;
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n" +
                              std::string(length, ' ');
    QObject::connect(&peer, &QTcpServer::newConnection, [&peer, &reply] {
        peer.nextPendingConnection()->write(reply.data(), std::ssize(reply));
    });
    NetworkTransport transport;
    // Awaited here and not through answerTo, which would turn every ServiceError into status 0 and
    // lose the code checked below.
    const Future<HttpResponse> answer =
        transport.send({.url = "http://127.0.0.1:" + std::to_string(peer.serverPort()) + "/"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.settled(); }, 60'000));
    try {
        answer.await_resume();
        ADD_FAILURE() << "The whole answer was taken";
    } catch (const ServiceError& error) {
        EXPECT_EQ(error.code(), ServiceError::badAnswer) << error.what();
    }
}

} // namespace
} // namespace morvane

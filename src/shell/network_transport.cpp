/*
 * Sends a request through Qt and returns a future at once; the answer settles it later from the
 * event loop. Whether the transfer completes, fails, grows too large or runs out of time, it ends
 * in the reply's finished signal, where settle makes a response or a ServiceError of it and lets
 * go of the reply.
 */
#include "shell/network_transport.h"

#include "platform/services/service_error.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

namespace morvane {
namespace {

/// Set on a reply that grew larger than any answer may be.
constexpr const char* cutOff = "morvaneCutOff";

QNetworkRequest toQt(const HttpRequest& request) {
    QNetworkRequest converted(QUrl(QString::fromStdString(request.url)));
    // A redirect would carry the session token to wherever it points.
    converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers)
        converted.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    return converted;
}

// Qt counts an error status as an error too, but to the game that is an answer.
void settle(const Future<HttpResponse>& answer, QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 404 comes with an error set and still counts as an answer, while a connection lost after
    // the headers of a 200 is broken.
    const bool broken = reply.error() != QNetworkReply::NoError && status < 400;
    // The mark is asked first, since an aborted reply carries an error too and would pass for an
    // unreachable server.
    if (reply.property(cutOff).toBool())
        answer.reject(std::make_exception_ptr(
            ServiceError(ServiceError::badAnswer, "The answer is larger than 16 MiB")));
    else if (status == 0 || broken || !reply.isOpen())
        answer.reject(std::make_exception_ptr(
            ServiceError(ServiceError::unreachable, reply.errorString().toStdString())));
    else
        answer.resolve({status, reply.readAll().toStdString(), reply.rawHeader("Retry-After").toInt()});
    reply.deleteLater();
}

} // namespace

NetworkTransport::NetworkTransport() = default;
NetworkTransport::~NetworkTransport() = default;

Future<HttpResponse> NetworkTransport::send(const HttpRequest& request) {
    if (!network_) {
        network_ = std::make_unique<QNetworkAccessManager>();
        network_->setProxy(QNetworkProxy::NoProxy);
    }
    QNetworkReply* reply = request.body
                               ? network_->post(toQt(request), QByteArray::fromStdString(*request.body))
                               : network_->get(toQt(request));
    Future<HttpResponse> answer;
    QObject::connect(reply, &QNetworkReply::finished, [answer, reply] { settle(answer, *reply); });
    QObject::connect(reply, &QNetworkReply::readyRead, [reply] {
        // Nothing is read before the end, so the bytes available are the whole body so far.
        if (reply->bytesAvailable() <= static_cast<qint64>(largestAnswer)) return;
        // The mark must be in place before abort, which leads to finished and so to settle.
        reply->setProperty(cutOff, true);
        reply->abort();
    });
    QTimer::singleShot(std::chrono::seconds(request.timeoutSeconds), reply, &QNetworkReply::abort);
    return answer;
}

} // namespace morvane

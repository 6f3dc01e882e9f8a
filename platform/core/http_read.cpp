#include "platform/core/http_read.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace platform {
namespace {

using Kind = HttpReadFailure::Kind;

// A page is read over http or https only: a file: address would reach local
// files, and a redirect there on behalf of a server just as well.
bool isWebAddress(const QUrl& address)
{
    return address.isValid() && (address.scheme() == u"http" || address.scheme() == u"https");
}

struct Response
{
    int status = 0;
    QString reasonPhrase;
    QUrl redirectTarget;
    std::string body;
    std::optional<Kind> incomplete; // why the body is not whole, if it is not
    QString networkError;
};

// One GET without following redirects; gives up on silence, the overall
// deadline or an oversized body by aborting the reply, and remembers which.
Response fetchOnce(QNetworkAccessManager& network, const QUrl& address, const HttpReadLimits& limits,
                   QTimer& deadline)
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    // The body is moved out as it arrives; a bounded buffer keeps the network
    // layer from holding a second copy of a large page meanwhile.
    reply->setReadBufferSize(256 * 1024);

    Response response;
    std::optional<Kind> boundPassed;
    const auto stopAt = [&boundPassed, reply](Kind bound) {
        if (!boundPassed)
            boundPassed = bound;
        reply->abort();
    };
    QEventLoop loop;
    QTimer silence;
    // Every connection below refers to locals of this call: they all hang on
    // this object, which goes before the locals do, so no signal the reply
    // emits later (it is deleted only later) reaches them.
    QObject connections;
    silence.setSingleShot(true);
    silence.setInterval(limits.silence);
    QObject::connect(&silence, &QTimer::timeout, &connections, [&stopAt] { stopAt(Kind::Silence); });
    QObject::connect(&deadline, &QTimer::timeout, &connections, [&stopAt] { stopAt(Kind::Deadline); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &connections, [&] {
        silence.start();
        // Room for the whole body at once: a page grown by doubling would
        // briefly need twice its size.
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (declared > 0 && declared <= limits.maxBodyBytes)
            response.body.reserve(size_t(declared));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &connections, [&] {
        silence.start();
        const QByteArray chunk = reply->readAll();
        response.body.append(chunk.constData(), size_t(chunk.size()));
        if (qint64(response.body.size()) > limits.maxBodyBytes)
            stopAt(Kind::TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::finished, &connections, [&loop] { loop.quit(); });
    silence.start();
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const QByteArray rest = reply->readAll();
    response.body.append(rest.constData(), size_t(rest.size()));
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    response.redirectTarget = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    // Qt reports an error status (404) as an error of the reply too: the
    // status is what the user can act on, where the server sent one.
    if (boundPassed)
        response.incomplete = boundPassed;
    else if (reply->error() != QNetworkReply::NoError)
        response.incomplete = response.status >= 300 ? Kind::Status : Kind::Network;
    response.networkError = reply->errorString();
    reply->deleteLater();
    return response;
}

HttpReadResult failed(Kind kind, const QUrl& address, const Response& response = {})
{
    return {std::nullopt, {kind, address, response.status, response.reasonPhrase, response.networkError}};
}

} // namespace

HttpReadResult readWebPage(const QUrl& address, const HttpReadLimits& limits)
{
    QNetworkAccessManager network;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(limits.whole);

    QUrl current = address;
    for (int redirects = 0; redirects <= limits.maxRedirects; ++redirects) {
        if (!isWebAddress(current))
            return failed(Kind::NotWebAddress, current);
        if (!deadline.isActive())
            return failed(Kind::Deadline, current);
        Response response = fetchOnce(network, current, limits, deadline);
        if (response.incomplete)
            return failed(*response.incomplete, current, response);
        if (response.status >= 200 && response.status < 300)
            return {std::move(response.body), {}};
        if (response.status < 300 || response.status >= 400 || response.redirectTarget.isEmpty())
            return failed(Kind::Status, current, response);
        current = current.resolved(response.redirectTarget);
    }
    return failed(Kind::TooManyRedirects, current);
}

} // namespace platform

#include "platform/http_read.h"

#include "platform/web_address.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace platform {
namespace {

// Shows the wait cursor for as long as it lives, where there is a screen to show it on.
class WaitCursor
{
public:
    WaitCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (shown_)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (shown_)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    const bool shown_;
};

struct Response
{
    int status = 0;
    QUrl redirectTarget;
    std::string body;
    bool complete = false;
};

// One GET without following redirects; gives up on silence, the overall
// deadline or an oversized body by aborting the reply.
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
    bool tooLarge = false;
    QEventLoop loop;
    QTimer silence;
    silence.setSingleShot(true);
    silence.setInterval(limits.silence);
    QObject::connect(&silence, &QTimer::timeout, reply, &QNetworkReply::abort);
    const auto connection = QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        silence.start();
        // Room for the whole body at once: a page grown by doubling would
        // briefly need twice its size.
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (declared > 0 && declared <= limits.maxBodyBytes)
            response.body.reserve(size_t(declared));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        silence.start();
        const QByteArray chunk = reply->readAll();
        response.body.append(chunk.constData(), size_t(chunk.size()));
        if (qint64(response.body.size()) > limits.maxBodyBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    silence.start();
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(connection);

    const QByteArray rest = reply->readAll();
    response.body.append(rest.constData(), size_t(rest.size()));
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.redirectTarget = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    response.complete = reply->error() == QNetworkReply::NoError && !tooLarge;
    reply->deleteLater();
    return response;
}

} // namespace

std::optional<std::string> readWebPage(const QUrl& address, const HttpReadLimits& limits)
{
    const WaitCursor waitCursor;
    QNetworkAccessManager network;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(limits.whole);

    QUrl current = address;
    for (int redirects = 0; redirects <= limits.maxRedirects; ++redirects) {
        if (!platform::isWebAddress(current) || !deadline.isActive())
            return std::nullopt;
        Response response = fetchOnce(network, current, limits, deadline);
        if (!response.complete)
            return std::nullopt;
        if (response.status >= 200 && response.status < 300)
            return std::move(response.body);
        if (response.status < 300 || response.status >= 400 || response.redirectTarget.isEmpty())
            return std::nullopt;
        current = current.resolved(response.redirectTarget);
    }
    return std::nullopt;
}

} // namespace platform

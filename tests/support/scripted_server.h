#pragma once

// A real HTTP server on loopback whose answers a test scripts path by path,
// misbehaviour included: silence, a slow drip, redirects, odd statuses.

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QUrl>

namespace testing_support {

struct ScriptedReply
{
    int status = 200;
    QByteArray body;
    QByteArray location;        // sent as Location when not empty
    bool silent = false;        // accept the request and never answer
    int dripIntervalMs = 0;     // send the body one byte at a time
    qint64 declaredLength = -1; // Content-Length when it should differ from the body
};

class ScriptedServer : public QObject
{
    Q_OBJECT
public:
    ScriptedServer();

    void script(const QString& path, ScriptedReply reply) { replies_.insert(path, std::move(reply)); }
    QUrl url(const QString& path = QStringLiteral("/")) const;
    int requestCount() const { return requests_; }

    // An address on loopback where nothing listens.
    static QUrl refusingUrl();

private:
    void answer(class QTcpSocket* socket);

    QTcpServer server_;
    QHash<QString, ScriptedReply> replies_;
    int requests_ = 0;
};

} // namespace testing_support

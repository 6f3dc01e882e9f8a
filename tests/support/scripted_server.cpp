#include "tests/support/scripted_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace testing_support {
namespace {

ScriptedReply notFound()
{
    ScriptedReply reply;
    reply.status = 404;
    reply.body = "not here";
    return reply;
}

} // namespace

ScriptedServer::ScriptedServer()
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            auto request = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                *request += socket->readAll();
                if (!request->contains("\r\n\r\n") || socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                socket->setProperty("path", QString::fromLatin1(request->split(' ').value(1)));
                answer(socket);
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl ScriptedServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

QUrl ScriptedServer::refusingUrl()
{
    // A port bound and never listened on: a connection to it is refused, and
    // no other process (a test run beside this one) can take it meanwhile, as
    // it could a port just closed. Held until the process ends.
    static QTcpSocket* const reserved = [] {
        auto* socket = new QTcpSocket;
        socket->bind(QHostAddress::LocalHost, 0);
        return socket;
    }();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(reserved->localPort()));
}

void ScriptedServer::answer(QTcpSocket* socket)
{
    ++requests_;
    const ScriptedReply reply = replies_.value(socket->property("path").toString(), notFound());
    if (reply.silent)
        return;
    const qint64 length = reply.declaredLength >= 0 ? reply.declaredLength : reply.body.size();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) +
                      " Scripted\r\nContent-Length: " + QByteArray::number(length) +
                      "\r\nConnection: close\r\n";
    if (!reply.location.isEmpty())
        head += "Location: " + reply.location + "\r\n";
    socket->write(head + "\r\n");
    if (reply.dripIntervalMs <= 0) {
        socket->write(reply.body);
        socket->disconnectFromHost();
        return;
    }
    auto* drip = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(drip, &QTimer::timeout, socket, [socket, drip, sent, body = reply.body] {
        if (*sent >= body.size()) {
            drip->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    drip->start(reply.dripIntervalMs);
}

} // namespace testing_support

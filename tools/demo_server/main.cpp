// Serves the bundled demo site on loopback, where the program's built-in
// addresses point by default:  demo_server <site folder> [port] [--log-requests]
// Port 0 takes a free port. Once it listens it prints one line,
// "demo site on http://127.0.0.1:PORT/", which scripts and tests wait for.
// With --log-requests it then prints "PATH STATUS" for every request it
// answers, so a test can see what a program fetched.

#include "addresses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QMimeDatabase>
#include <QTcpServer>

#include <cstdio>

namespace {

// The catalogues name their videos under a placeholder origin, whatever port
// a server listens on; each server hands out its own origin in its place.
QByteArray withOrigin(QByteArray page, quint16 port)
{
    return page.replace("http://demo.invalid", "http://127.0.0.1:" + QByteArray::number(port));
}

QHttpServerResponse serve(const QDir& site, const QString& path, quint16 port)
{
    const QString relative = QDir::cleanPath(path.isEmpty() ? QStringLiteral("index.html") : path);
    if (relative.startsWith(u"..") || QDir::isAbsolutePath(relative))
        return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
    QFile file(site.filePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
    if (relative == u"index.html")
        return QHttpServerResponse("text/html; charset=gbk", withOrigin(file.readAll(), port));
    // By the name alone: what the content looks like to this system's MIME
    // database differs from release to release, and the site's pages without
    // an extension are pages all the same.
    QByteArray mime =
        QMimeDatabase().mimeTypeForFile(file.fileName(), QMimeDatabase::MatchExtension).name().toLatin1();
    if (mime == "application/octet-stream" || mime == "text/plain")
        mime = "text/html; charset=utf-8";
    return QHttpServerResponse(mime, file.readAll());
}

// Logged from the route itself: the hooks that see every response differ
// between Qt 6.4 (afterRequest) and 6.8 (addAfterRequestHandler).
QHttpServerResponse logged(QHttpServerResponse response, const QString& path, bool log)
{
    if (log) {
        std::printf("/%s %d\n", qPrintable(path), int(response.statusCode()));
        std::fflush(stdout);
    }
    return response;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments();
    const bool logRequests = arguments.removeAll(QStringLiteral("--log-requests")) > 0;
    bool portGiven = arguments.size() > 2;
    const quint16 wanted = portGiven ? arguments.at(2).toUShort(&portGiven) : quint16(addresses::kDemoPort);
    if (arguments.size() < 2 || (arguments.size() > 2 && !portGiven)) {
        std::fprintf(stderr, "usage: demo_server <site folder> [port] [--log-requests]\n");
        return 2;
    }
    const QDir site(arguments.at(1));

    // A listening socket of our own, bound to the server: the one form that
    // Qt 6.4 and Qt 6.8 both offer, and it tells the port that port 0 got.
    auto* socket = new QTcpServer;
    if (!socket->listen(QHostAddress::LocalHost, wanted)) {
        std::fprintf(stderr, "demo_server: cannot listen on 127.0.0.1:%u: %s\n", unsigned(wanted),
                     qPrintable(socket->errorString()));
        delete socket;
        return 1;
    }
    const quint16 port = socket->serverPort();

    QHttpServer server;
    server.route(QStringLiteral("/"),
                 [&] { return logged(serve(site, QString(), port), QString(), logRequests); });
    server.route(QStringLiteral("/<arg>"), [&](const QUrl& path) {
        return logged(serve(site, path.path(), port), path.path(), logRequests);
    });
    server.bind(socket); // the server takes the socket over
    std::printf("demo site on http://127.0.0.1:%u/\n", unsigned(port));
    std::fflush(stdout);
    return application.exec();
}

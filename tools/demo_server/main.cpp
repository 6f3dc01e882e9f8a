// Serves the bundled demo site on loopback, where the program's built-in
// addresses point by default:  demo_server <site folder> [port] [--log-requests]
// With --log-requests it prints the path of every request it answers, so a
// test can see what a program fetched.

#include "addresses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QMimeDatabase>

#include <cstdio>

namespace {

// The catalogue names its videos under the default origin; a server on
// another port hands out its own origin instead.
QByteArray withOrigin(QByteArray page, quint16 port)
{
    const QByteArray builtIn = "http://127.0.0.1:" + QByteArray::number(addresses::kDemoPort);
    return page.replace(builtIn, "http://127.0.0.1:" + QByteArray::number(port));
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
    QByteArray mime = QMimeDatabase().mimeTypeForFile(file.fileName()).name().toLatin1();
    if (mime == "application/octet-stream" || mime == "text/plain")
        mime = "text/html; charset=utf-8";
    return QHttpServerResponse(mime, file.readAll());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments();
    const bool logRequests = arguments.removeAll(QStringLiteral("--log-requests")) > 0;
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: demo_server <site folder> [port] [--log-requests]\n");
        return 2;
    }
    const QDir site(arguments.at(1));
    const quint16 port = arguments.size() > 2 ? arguments.at(2).toUShort() : quint16(addresses::kDemoPort);

    QHttpServer server;
    if (logRequests)
        server.afterRequest([](QHttpServerResponse&& response, const QHttpServerRequest& request) {
            std::printf("%s %d\n", qPrintable(request.url().path()), int(response.statusCode()));
            std::fflush(stdout);
            return std::move(response);
        });
    server.route(QStringLiteral("/"), [&] { return serve(site, QString(), port); });
    server.route(QStringLiteral("/<arg>"), [&](const QUrl& path) { return serve(site, path.path(), port); });
    if (server.listen(QHostAddress::LocalHost, port) == 0) {
        std::fprintf(stderr, "demo_server: cannot listen on 127.0.0.1:%u\n", unsigned(port));
        return 1;
    }
    std::printf("demo site on http://127.0.0.1:%u/\n", unsigned(port));
    std::fflush(stdout);
    return application.exec();
}

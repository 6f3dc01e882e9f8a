#pragma once

// A watch page as the demo's are, autoplay and not muted, playing the demo's
// first clip; served by a test's own server. The test defines
// TOVELIN_SOURCE_DIR, where the clip is found.

#include "tests/fixtures/worked_example.h"
#include "tests/support/scripted_server.h"

#include <QFile>

#include <string>

namespace testing_support {

// Serves the page at each of the paths, and its clip; false where the clip
// cannot be read.
inline bool serveVideoPage(ScriptedServer& server, const QStringList& paths)
{
    QFile clip(QStringLiteral(TOVELIN_SOURCE_DIR "/demo/site/media/clip-1.webm"));
    if (!clip.open(QIODevice::ReadOnly))
        return false;
    ScriptedReply video;
    video.body = clip.readAll();
    server.script(QStringLiteral("/clip.webm"), video);
    ScriptedReply page;
    page.body = "<html><body style='margin:0'><video src='/clip.webm' autoplay loop></video></body></html>";
    for (const QString& path : paths)
        server.script(path, page);
    return true;
}

// Serves the worked example's catalogue at the root, each of its titles
// (A1 to A5) playing the watch page from this server; false where the clip
// cannot be read.
inline bool serveWorkedExampleThatPlays(ScriptedServer& server)
{
    std::string catalogue = fixtures::workedExamplePage();
    QStringList watchPages;
    for (int i = 1; i <= 5; ++i) {
        const QUrl address = server.url(QStringLiteral("/a%1").arg(i));
        catalogue.replace(catalogue.find("A" + std::to_string(i)), 2, address.toString().toStdString());
        watchPages.append(address.path());
    }
    ScriptedReply page;
    page.body = QByteArray::fromStdString(catalogue);
    server.script(QStringLiteral("/"), page);
    return serveVideoPage(server, watchPages);
}

} // namespace testing_support

// Why the tools' web read gave up, through the program's own read with its
// bounds scaled down so that the run stays short: the message a tool prints
// before it ends with status 2.

#include "tests/support/scripted_server.h"
#include "tools/shared/read_input.h"

#include <QtTest>

using testing_support::ScriptedReply;
using testing_support::ScriptedServer;

Q_DECLARE_METATYPE(ScriptedReply)

class ReadInputTest : public QObject
{
    Q_OBJECT

private slots:
    void saysWhichBoundEndedTheRead_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<QString>("why");
        ScriptedReply silent;
        silent.silent = true;
        ScriptedReply drip;
        drip.body = QByteArray(200, 'x');
        drip.dripIntervalMs = 100;
        ScriptedReply huge;
        huge.body = QByteArray(3 << 20, 'x');
        ScriptedReply awayFromTheWeb;
        awayFromTheWeb.status = 302;
        awayFromTheWeb.location = "file:///etc/passwd";
        ScriptedReply loop;
        loop.status = 302;
        loop.location = "/page";
        QTest::newRow("no answer") << silent << "the server sent nothing for 0.5 s";
        QTest::newRow("one byte every 100 ms") << drip << "not read completely within 1.5 s";
        QTest::newRow("body over the cap") << huge << "larger than 1 MiB";
        QTest::newRow("redirect to a file")
            << awayFromTheWeb << "redirected to file:///etc/passwd, which is not an http or https address";
        QTest::newRow("redirect loop") << loop << "more than 2 redirects";
    }

    void saysWhichBoundEndedTheRead()
    {
        QFETCH(ScriptedReply, reply);
        QFETCH(QString, why);
        ScriptedServer server;
        server.script(QStringLiteral("/page"), reply);
        using std::chrono::milliseconds;
        const platform::HttpReadLimits limits{.silence = milliseconds(500),
                                              .whole = milliseconds(1500),
                                              .maxBodyBytes = 1 << 20,
                                              .maxRedirects = 2};
        const QString address = server.url(QStringLiteral("/page")).toString();
        const Input input = readInput(address, limits);
        QVERIFY(!input.bytes);
        QCOMPARE(input.failure, QStringLiteral("cannot read %1: %2").arg(address, why));
    }

    // A status after a redirect names the address that gave it, not only the
    // one the user typed.
    void namesTheAddressThatFailedAfterARedirect()
    {
        ScriptedServer server;
        ScriptedReply moved;
        moved.status = 301;
        moved.location = "/new";
        server.script(QStringLiteral("/old"), moved);
        const QString address = server.url(QStringLiteral("/old")).toString();
        const Input input = readInput(address);
        QCOMPARE(input.failure, QStringLiteral("cannot read %1: the server answered 404 Scripted at %2")
                                    .arg(address, server.url(QStringLiteral("/new")).toString()));
    }
};

QTEST_GUILESS_MAIN(ReadInputTest)
#include "read_input_test.moc"

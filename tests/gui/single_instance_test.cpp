// Single-instance detection between real processes.

#include "tests/fixtures/worked_example.h"
#include "tests/support/scripted_server.h"

#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {

QString probePath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/gate_probe"); }

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        testing_support::ScriptedReply reply;
        reply.body = QByteArray::fromStdString(fixtures::workedExamplePage());
        server_.script(QStringLiteral("/"), reply);
    }

    void secondCopyIsRefusedWhileTheFirstRuns()
    {
        QProcess first;
        first.start(probePath(), {server_.url().toString(), QStringLiteral("4000")});
        QTRY_VERIFY_WITH_TIMEOUT(first.canReadLine(), 10000);
        QCOMPARE(first.readLine().trimmed(), QByteArray("loaded"));

        QProcess second;
        second.start(probePath(), {server_.url().toString(), QStringLiteral("0")});
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 10000);
        QCOMPARE(QString::fromUtf8(second.readAll().trimmed()), QStringLiteral("不能打开多个软件！"));
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
    }

    void aKilledCopyDoesNotBlockTheNextStart()
    {
        QProcess crashed;
        crashed.start(probePath(), {server_.url().toString(), QStringLiteral("60000")});
        QTRY_VERIFY_WITH_TIMEOUT(crashed.canReadLine(), 10000);
        ::kill(pid_t(crashed.processId()), SIGKILL);
        QVERIFY(crashed.waitForFinished());

        QProcess next;
        next.start(probePath(), {server_.url().toString(), QStringLiteral("0")});
        // The server answers from this process's event loop, so wait without blocking it.
        QTRY_VERIFY_WITH_TIMEOUT(next.state() == QProcess::NotRunning, 10000);
        QCOMPARE(next.readAll().trimmed(), QByteArray("loaded"));
    }

    void ofTwentySimultaneousStartsExactlyOneRuns()
    {
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int i = 0; i < 20; ++i) {
            copies.push_back(std::make_unique<QProcess>());
            copies.back()->start(probePath(), {server_.url().toString(), QStringLiteral("3000")});
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(copies.begin(), copies.end(),
                        [](const auto& copy) { return copy->state() == QProcess::NotRunning; }),
            60000);
        int loaded = 0, refused = 0;
        for (const auto& copy : copies) {
            const QString outcome = QString::fromUtf8(copy->readAll().trimmed());
            loaded += outcome == u"loaded";
            refused += outcome == u"不能打开多个软件！";
        }
        QCOMPARE(loaded, 1);
        QCOMPARE(refused, 19);
    }

private:
    testing_support::ScriptedServer server_;
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"

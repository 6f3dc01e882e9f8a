// catalogue-check reading a page over HTTP from a server on loopback.

#include "tests/fixtures/broken_pages.h"
#include "tests/support/scripted_server.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

#include <unistd.h>

class CatalogueCheckCliTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAPageOverHttp_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("rule");
        QTest::newRow("clean") << QByteArray::fromStdString(fixtures::playableExamplePage()) << 0
                               << QString();
        QTest::newRow("digit in a title")
            << QByteArray::fromStdString(fixtures::brokenPages().front().page) << 1 << "number-captured";
    }

    void readsAPageOverHttp()
    {
        QFETCH(QByteArray, page);
        QFETCH(int, status);
        QFETCH(QString, rule);
        testing_support::ScriptedServer server;
        testing_support::ScriptedReply reply;
        reply.body = page;
        server.script(QStringLiteral("/catalogue"), reply);

        QProcess checker;
        checker.start(QCoreApplication::applicationDirPath() + "/catalogue-check",
                      {"--json", server.url("/catalogue").toString()});
        // The server answers from this event loop: wait without blocking it.
        QTRY_VERIFY_WITH_TIMEOUT(checker.state() == QProcess::NotRunning, 10000);
        QCOMPARE(checker.exitCode(), status);
        const QJsonObject report = QJsonDocument::fromJson(checker.readAllStandardOutput()).object();
        QCOMPARE(report.value("categories").toArray().size(), 3);
        const QJsonArray findings = report.value("findings").toArray();
        QCOMPARE(findings.isEmpty(), rule.isEmpty());
        QStringList rules;
        for (const QJsonValue& finding : findings)
            rules << finding.toObject().value("rule").toString();
        QVERIFY2(rule.isEmpty() || rules.contains(rule), qPrintable(rules.join(u' ')));
    }

    void reportsEachAddressAsThePlayerWillLoadIt()
    {
        std::string page = fixtures::playableExamplePage();
        page = fixtures::replacedOnce(page, "http://v.example/1", " v.example/1\t");
        page = fixtures::replacedOnce(page, "http://v.example/2", "JavaScript:alert(1)");
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(QByteArray::fromStdString(page));
        file.close();

        QProcess checker;
        checker.start(QCoreApplication::applicationDirPath() + "/catalogue-check",
                      {"--json", file.fileName()});
        QVERIFY(checker.waitForFinished(10000));
        const QJsonObject report = QJsonDocument::fromJson(checker.readAllStandardOutput()).object();
        const QJsonObject basics = report.value("categories").toArray().at(0).toObject();
        QCOMPARE(basics.value("addresses").toArray(),
                 QJsonArray({"http://v.example/1", "JavaScript:alert(1)"}));
        const QJsonArray findings = report.value("findings").toArray();
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.at(0).toObject().value("rule").toString(), "unplayable-address");
        QCOMPARE(checker.exitCode(), 1);
    }

    // Every way the page cannot be read, each said as the user can act on it,
    // and the command line's own answers. {dir} is a folder of the test's,
    // {server} a server on loopback that answers 404 to anything.
    void saysWhyItCannotRead_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such file") << QStringList{"{dir}/missing.html"} << 2
                                      << "catalogue-check: cannot read {dir}/missing.html: No such file or "
                                         "directory\n";
        QTest::newRow("a folder") << QStringList{"{dir}"} << 2
                                  << "catalogue-check: cannot read {dir}: it is a folder, not a file\n";
        QTest::newRow("an unreadable file")
            << QStringList{"{dir}/unreadable.html"} << 2
            << "catalogue-check: cannot read {dir}/unreadable.html: Permission denied\n";
        const QString refusing = testing_support::ScriptedServer::refusingUrl().toString();
        QTest::newRow("connection refused")
            << QStringList{refusing} << 2
            << "catalogue-check: cannot read " + refusing + ": Connection refused\n";
        QTest::newRow("not found") << QStringList{"{server}/gone"} << 2
                                   << "catalogue-check: cannot read {server}/gone: the server answered 404 "
                                      "Scripted\n";
        QTest::newRow("unknown option")
            << QStringList{"--bogus", "{dir}/page.html"} << 2
            << "catalogue-check: Unknown option 'bogus'.\n\nusage: catalogue-check";
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << "catalogue-check (tovelin) " TOVELIN_VERSION
                                    "\nchecks pages against the program's version text 1.1.7\n";
    }

    void saysWhyItCannotRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        testing_support::ScriptedServer server;
        const auto placed = [&](QString text) {
            return text.replace("{dir}", dir.path()).replace("{server}", server.url("").toString());
        };
        QFile unreadable(dir.filePath("unreadable.html"));
        QVERIFY(unreadable.open(QIODevice::WriteOnly));
        unreadable.write(fixtures::playableExamplePage().c_str());
        unreadable.close();
        QVERIFY(unreadable.setPermissions({}));
        QStringList command{QCoreApplication::applicationDirPath() + "/catalogue-check"};
        for (const QString& argument : arguments)
            command << placed(argument);
        // Root reads any file: the unreadable file is read by nobody instead,
        // who may enter the folder but not read the file.
        if (geteuid() == 0) {
            QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther));
            command =
                QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"} + command;
        }

        QProcess checker;
        checker.start(command.takeFirst(), command);
        // The server answers from this event loop: wait without blocking it.
        QTRY_VERIFY_WITH_TIMEOUT(checker.state() == QProcess::NotRunning, 10000);
        QCOMPARE(checker.exitStatus(), QProcess::NormalExit);
        const QString said =
            QString::fromUtf8(checker.readAllStandardError() + checker.readAllStandardOutput());
        QVERIFY2(said.startsWith(placed(message)), qPrintable(said));
        QCOMPARE(checker.exitCode(), status);
    }
};

QTEST_GUILESS_MAIN(CatalogueCheckCliTest)
#include "catalogue_check_cli_test.moc"

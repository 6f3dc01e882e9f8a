// catalogue-check reading a page over HTTP from a server on loopback.

#include "tests/fixtures/broken_pages.h"
#include "tests/support/scripted_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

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

    void anUnreachableAddressIsUnreadable()
    {
        QProcess checker;
        checker.start(QCoreApplication::applicationDirPath() + "/catalogue-check",
                      {testing_support::ScriptedServer::refusingUrl().toString()});
        QVERIFY(checker.waitForFinished(10000));
        QCOMPARE(checker.exitCode(), 2);
    }
};

QTEST_GUILESS_MAIN(CatalogueCheckCliTest)
#include "catalogue_check_cli_test.moc"

// catalogue-make run as a maintainer runs it: its exit statuses and messages,
// the real GBK codec and player rule, and pages imported as sources and made
// again.

#include "catalogue/authoring/page_check.h"
#include "playback/address_rule/player_address.h"
#include "tests/fixtures/broken_pages.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run runMaker(const QStringList& arguments)
{
    QProcess maker;
    maker.start(QCoreApplication::applicationDirPath() + "/catalogue-make", arguments);
    maker.waitForFinished(30000);
    return {maker.exitStatus() == QProcess::NormalExit ? maker.exitCode() : -1, maker.readAllStandardOutput(),
            maker.readAllStandardError()};
}

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

catalogue::check::Report reportOf(const QByteArray& page)
{
    return catalogue::check::checkPage(page.toStdString(), playback::playerLoadsLine);
}

} // namespace

class CatalogueMakeCliTest : public QObject
{
    Q_OBJECT

private slots:
    void exitStatusesAndMessages_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QByteArray clean = "version 1.1.7\n[Basics]\nLesson -> http://v.example/1\n";
        const QStringList plain{"-o", "page.html", "source.txt"};
        QTest::newRow("written") << clean << plain << 0 << QString();
        QTest::newRow("help") << clean << QStringList{"--help"} << 0 << "Exit status: 0 written, 1 refused";
        QTest::newRow("refused: the player's own rule")
            << QByteArray("version 1.1.7\n[Basics]\nLesson -> file:///etc/passwd\n") << plain << 1
            << "source.txt:3:11: [unplayable-address]";
        QTest::newRow("refused: an emoji through the real codec")
            << QByteArray("version 1.1.7\n[Basics]\nLesson \xF0\x9F\x98\x80 -> http://v.example/1\n") << plain
            << 1 << "source.txt:3:8: [not-gbk]";
        QTest::newRow("refused: a digit kept")
            << QByteArray("version 1.1.7\n[Basics]\nLesson 1 -> http://a/1\n")
            << QStringList{"--keep-digits"} + plain << 1 << "source.txt:3:8: [digit-in-title]";
        QTest::newRow("refused: the template") << clean << QStringList{"--template", "template.html"} + plain
                                               << 1 << "template.html:1:1: [placeholder-missing]";
        QTest::newRow("unreadable source")
            << clean << QStringList{"-o", "page.html", "no-such-source.txt"} << 2
            << "catalogue-make: cannot read no-such-source.txt: No such file or directory\n";
        QTest::newRow("unreadable template")
            << clean << QStringList{"--template", "no-such.html"} + plain << 2
            << "catalogue-make: cannot read no-such.html: No such file or directory\n";
        QTest::newRow("template is a folder")
            << clean << QStringList{"--template", "."} + plain << 2
            << "catalogue-make: cannot read .: it is a folder, not a file\n";
        QTest::newRow("output not writable")
            << clean << QStringList{"-o", "no/such/folder/page.html", "source.txt"} << 2
            << "catalogue-make: cannot write no/such/folder/page.html: No such file or directory\n";
        QTest::newRow("output is a folder") << clean << QStringList{"-o", ".", "source.txt"} << 2
                                            << "catalogue-make: cannot write .: it is a folder, not a file\n";
        QTest::newRow("imported page unreadable")
            << clean << QStringList{"--from-page", "no-such.html", "-o", "page.html"} << 2
            << "catalogue-make: cannot read no-such.html: No such file or directory\n";
        QTest::newRow("two sources") << clean << plain + QStringList{"source.txt"} << 2
                                     << "usage: catalogue-make";
        QTest::newRow("unknown option") << clean << QStringList{"--bogus"} + plain << 2
                                        << "catalogue-make: Unknown option 'bogus'.\n\nusage: catalogue-make";
        QTest::newRow("option without its value")
            << clean << QStringList{"source.txt", "-o"} << 2
            << "catalogue-make: Missing value after '-o'.\n\nusage: catalogue-make";
        QTest::newRow("version") << clean << QStringList{"--version"} << 0
                                 << "catalogue-make (tovelin) " TOVELIN_VERSION
                                    "\nchecks pages against the program's version text 1.1.7\n";
    }

    void exitStatusesAndMessages()
    {
        QFETCH(QByteArray, source);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        writeFile("source.txt", source);
        writeFile("template.html", "<p>{{version}}</p>");
        const Run run = runMaker(arguments);
        QCOMPARE(run.status, status);
        QVERIFY2((run.out + run.err).contains(message.toUtf8()), run.err.constData());
        const QByteArray page = readFile("page.html");
        if (status != 0 || !arguments.contains("page.html")) {
            QVERIFY(!QFile::exists("page.html"));
            return;
        }
        const auto report = reportOf(page);
        QVERIFY(report.findings.empty());
        QCOMPARE(report.categories.size(), size_t(1));
        QCOMPARE(report.categories[0].addresses, std::vector<std::string>{"http://v.example/1"});
    }

    // The euro sign has a two-byte code in GB18030 that the program reads as one character.
    void writesWhatTheRealCodecEncodes()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("source.txt");
        writeFile(source,
                  "version 1.1.7\n[\xE5\x85\xA5\xE9\x97\xA8]\nPrice \xE2\x82\xAC -> http://v.example/1\n");
        const Run run = runMaker({source});
        QCOMPARE(run.status, 0);
        const auto report = reportOf(run.out);
        QVERIFY(report.findings.empty());
        QCOMPARE(report.categories.at(0).text, std::string("\xC8\xEB\xC3\xC5"));
        QCOMPARE(report.categories.at(0).titles, std::vector<std::string>{"Price \xA2\xE3"});
    }

    void importedPageIsMadeAgainToReadTheSame_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("pageTemplate");
        QFile demo(TOVELIN_SOURCE_DIR "/demo/site/index.html");
        QVERIFY(demo.open(QIODevice::ReadOnly));
        QTest::newRow("demo") << demo.readAll()
                              << QStringLiteral(TOVELIN_SOURCE_DIR "/demo/catalogue/template.html");
        QTest::newRow("worked example")
            << QByteArray::fromStdString(fixtures::playableExamplePage()) << QString();
    }

    void importedPageIsMadeAgainToReadTheSame()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, pageTemplate);
        QTemporaryDir dir;
        writeFile(dir.filePath("page.html"), page);
        const Run imported =
            runMaker({"--from-page", dir.filePath("page.html"), "-o", dir.filePath("source.txt")});
        QCOMPARE(imported.status, 0);
        QStringList arguments{dir.filePath("source.txt")};
        if (!pageTemplate.isEmpty())
            arguments += QStringList{"--template", pageTemplate};
        const Run made = runMaker(arguments);
        QVERIFY2(made.status == 0, made.err.constData());

        const auto before = reportOf(page);
        const auto after = reportOf(made.out);
        QVERIFY(after.findings.empty());
        QCOMPARE(after.version, before.version);
        QCOMPARE(after.categories.size(), before.categories.size());
        for (size_t i = 0; i < before.categories.size(); ++i) {
            QCOMPARE(after.categories[i].text, before.categories[i].text);
            QCOMPARE(after.categories[i].titles, before.categories[i].titles);
            QCOMPARE(after.categories[i].addresses, before.categories[i].addresses);
        }
        if (!pageTemplate.isEmpty())
            QCOMPARE(made.out, page);
    }

    void importWritesTheCheckersFindingsAsComments()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("page.html"), QByteArray::fromStdString(fixtures::brokenPages().front().page));
        const Run imported = runMaker({"--from-page", dir.filePath("page.html")});
        QCOMPARE(imported.status, 0);
        QVERIFY2(imported.out.contains("\n# page line 7, column 9: [number-captured]"),
                 imported.out.constData());
        QVERIFY(imported.out.contains("\n[Drawing]\n"));
        QVERIFY(imported.err.contains("written into the source as comments"));
    }
};

QTEST_GUILESS_MAIN(CatalogueMakeCliTest)
#include "catalogue_make_cli_test.moc"

// The player's rule for a catalogue's address line, case by case: what it
// loads, and what it refuses.

#include "platform/core/gbk.h"
#include "playback/address_rule/player_address.h"

#include <QtTest>

class WebAddressTest : public QObject
{
    Q_OBJECT

private slots:
    void addressLinesAreReadAsAnAddressBarReadsThem_data()
    {
        // An empty "loads" means refused.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("loads");
        QTest::newRow("as written") << "http://127.0.0.1:8/a1"
                                    << "http://127.0.0.1:8/a1";
        QTest::newRow("https") << "https://www.example.org/v?id=1"
                               << "https://www.example.org/v?id=1";
        QTest::newRow("blanks around") << " \t http://127.0.0.1:8/a1 \t"
                                       << "http://127.0.0.1:8/a1";
        QTest::newRow("full-width blank") << "\u3000http://127.0.0.1:8/a1"
                                          << "http://127.0.0.1:8/a1";
        QTest::newRow("upper-case scheme") << "HTTP://127.0.0.1:8/a1"
                                           << "http://127.0.0.1:8/a1";
        QTest::newRow("no scheme, IP and port") << "127.0.0.1:8/a1"
                                                << "http://127.0.0.1:8/a1";
        QTest::newRow("no scheme, localhost") << "LOCALHOST:8/v"
                                              << "http://localhost:8/v";
        QTest::newRow("no scheme, host name") << "www.example.org/v/1.mp4"
                                              << "http://www.example.org/v/1.mp4";
        QTest::newRow("no scheme, IPv6") << "[::1]:8/v"
                                         << "http://[::1]:8/v";
        QTest::newRow("bare word") << "A4"
                                   << "";
        QTest::newRow("relative path") << "watch/1.html"
                                       << "";
        QTest::newRow("host with a port that is none") << "www.example.org:js/v"
                                                       << "";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("javascript, mixed case") << " JavaScript:alert(1)"
                                                << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("data") << "data:text/html,<b>1</b>"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void addressLinesAreReadAsAnAddressBarReadsThem()
    {
        QFETCH(QString, line);
        QFETCH(QString, loads);
        const std::string bytes = platform::toGbk(line);
        const std::optional<std::string> address = playback::playerAddressOfLine(bytes);
        QCOMPARE(address.has_value(), !loads.isEmpty());
        QCOMPARE(playback::playerLoadsLine(bytes), !loads.isEmpty());
        if (address)
            QCOMPARE(QUrl(QString::fromStdString(*address)), QUrl(loads));
    }
};

QTEST_GUILESS_MAIN(WebAddressTest)
#include "web_address_test.moc"

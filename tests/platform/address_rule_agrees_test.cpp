// The player's address rule without Qt against the rule the Linux program
// had, built on QUrl and QHostAddress: for every line below both decide
// alike, and where they load, they load the same address. The lines are those
// of the rule's own tests, the kinds an author writes by mistake (blanks, no
// scheme, file:, javascript:, IPv6 hosts, GBK bytes), and every combination
// of a scheme, a host, a port and a path from the lists below.

#include "catalogue/reader/gb18030.h"
#include "playback/address_rule/player_address.h"

#include <QHostAddress>
#include <QStringEncoder>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The old rule, as the program had it.
namespace old_rule {

// The page's bytes as the toolkit read them on Debian 12, where the old rule
// was made: the core's reading, which gb18030_agrees_test holds to Qt's byte
// for byte and which differs from a newer ICU's on a few bytes only (a lone
// 0x80, A3 A0, the 2022 edition's codes), named there. So here both rules are
// judged on the same text, whichever ICU this Qt has.
QString fromGbk(std::string_view bytes) { return QString::fromStdString(catalogue::utf8FromGbk(bytes)); }

bool isPort(QStringView digits)
{
    bool isNumber = false;
    const int port = digits.toInt(&isNumber);
    return isNumber && digits.size() <= 5 && port <= 65535 && digits.front().isDigit();
}

bool isHostName(QStringView name)
{
    if (name.endsWith(u'.'))
        name.chop(1);
    const QList<QStringView> labels = name.split(u'.');
    if (labels.size() < 2)
        return false;
    for (const QStringView label : labels) {
        if (label.isEmpty() || label.startsWith(u'-') || label.endsWith(u'-'))
            return false;
        for (const QChar c : label)
            if (!c.isLetterOrNumber() && c != u'-')
                return false;
    }
    return true;
}

bool isHostAndPort(QStringView text)
{
    QStringView host = text;
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon >= 0 && !text.endsWith(u']')) {
        if (!isPort(text.sliced(colon + 1)))
            return false;
        host = text.first(colon);
    }
    if (host.startsWith(u'[') && host.endsWith(u']'))
        return QHostAddress(host.sliced(1, host.size() - 2).toString()).protocol() ==
               QAbstractSocket::IPv6Protocol;
    return host.compare(u"localhost", Qt::CaseInsensitive) == 0 || !QHostAddress(host.toString()).isNull() ||
           isHostName(host);
}

bool isWebAddress(const QUrl& address)
{
    return address.isValid() && (address.scheme() == u"http" || address.scheme() == u"https");
}

QUrl addressOfLine(std::string_view line)
{
    const QString text = fromGbk(line).trimmed();
    qsizetype hostEnd = text.size();
    for (const QChar end : {u'/', u'?', u'#'})
        if (const qsizetype at = text.indexOf(end); at >= 0)
            hostEnd = std::min(hostEnd, at);
    if (isHostAndPort(QStringView(text).first(hostEnd)))
        return QUrl(QStringLiteral("http://") + text);
    return QUrl(text);
}

std::optional<QUrl> playerAddressOfLine(std::string_view line)
{
    QUrl address = addressOfLine(line);
    if (!isWebAddress(address))
        return std::nullopt;
    return address;
}

} // namespace old_rule

std::string gbk(const QString& text)
{
    QStringEncoder encoder("GB18030");
    const QByteArray bytes = encoder.encode(text);
    return bytes.toStdString();
}

// Both rules on one line: alike, or the difference, in words.
testing::AssertionResult decideAlike(const std::string& line)
{
    const std::optional<QUrl> old = old_rule::playerAddressOfLine(line);
    const std::optional<std::string> now = playback::playerAddressOfLine(line);
    const QString shown = old_rule::fromGbk(line);
    if (old.has_value() != now.has_value())
        return testing::AssertionFailure()
               << "\"" << shown.toStdString() << "\": the old rule " << (old ? "loads" : "refuses")
               << " it, the new one " << (now ? "loads" : "refuses") << " it";
    if (old && QUrl(QString::fromStdString(*now)) != *old)
        return testing::AssertionFailure() << "\"" << shown.toStdString() << "\": the old rule loads "
                                           << old->toString().toStdString() << ", the new one " << *now;
    return testing::AssertionSuccess();
}

TEST(AddressRuleAgrees, OnTheLinesAnAuthorWrites)
{
    const char* const lines[] = {
        "http://127.0.0.1:8/a1",
        "https://www.example.org/v?id=1",
        " \t http://127.0.0.1:8/a1 \t",
        "\u3000http://127.0.0.1:8/a1",
        "HTTP://127.0.0.1:8/a1",
        "127.0.0.1:8/a1",
        "LOCALHOST:8/v",
        "www.example.org/v/1.mp4",
        "[::1]:8/v",
        "A4",
        "watch/1.html",
        "www.example.org:js/v",
        "javascript:alert(1)",
        " JavaScript:alert(1)",
        "file:///etc/passwd",
        "file:/etc/passwd",
        "FILE://localhost/etc/passwd",
        "data:text/html,<b>1</b>",
        "",
        " ",
        "\u3000",
        "\t\r\n",
        "http://",
        "http:",
        "http:8080",
        "http:foo",
        "http:/foo",
        "http:///foo",
        "https://:80/",
        "//www.example.org/v",
        "://www.example.org/v",
        "ftp://www.example.org/v",
        "mailto:a@b.c",
        "http://user:pass@www.example.org/v",
        "http://@www.example.org/v",
        "http://[::1]/v",
        "http://[::1/v",
        "http://[::ffff:127.0.0.1]:8/v",
        "http://[1::2::3]/v",
        "http://[1:2:3:4:5:6:7:8]/",
        "http://[1:2:3:4:5:6:7:8:9]/",
        "http://[::1.2.3.04]/",
        "http://[v1.x]/",
        "http://[v1.]/",
        "http://[vz.x]/",
        "http://[]/",
        "http://[ ::1]/",
        "http://[::1]x/",
        "[::1]/v",
        "[::1",
        "[1::2::3]:8/v",
        "::1/v",
        "1::2:80/v",
        "[::ffff:1.2.3.4]/v",
        "http://例子.测试/第一课",
        "例子.测试/第一课",
        "http://例子。测试/v",
        "例子。测试/v",
        "http://ｗｗｗ.ｅｘａｍｐｌｅ.ｏｒｇ/v",
        "ｗｗｗ.ｅｘａｍｐｌｅ.ｏｒｇ/v",
        "http://ａ＿b/",
        "http://ａ！b/",
        "http://例_.com/",
        "http://例　子/",
        "http://www.example.org/视频/第一课.mp4",
        "www.example.org/视频 第一课.mp4",
        "http://a_b.com/",
        "a_b.com/v",
        "http://-a.com/",
        "http://a-.com/",
        "http://a..b/",
        "http://.a.b/",
        "http://a.b./",
        "http://a.b../",
        "http://a/",
        "http://xn--fiqs8s.com/",
        "http://xn--/",
        "http://xn--abc-/",
        "http://ab--c.com/",
        "http://%41.com/",
        "http://%zz.com/",
        "http://a%2Eb/",
        "http://%E4%BE%8B.com/",
        "http://%FF.com/",
        "http://%25.com/",
        "http://%5B::1%5D/",
        "http://a%2/",
        "http://h:/",
        "http://h:99999/",
        "http://h:65535/",
        "http://h:0/",
        "http://h: 80/",
        "http://h:+80/",
        "http://h:080/",
        "http://h:8a/",
        "h:8a/v",
        "h.com: 80/v",
        "h.com:80 /v",
        "h.com:080/v",
        "h.com:/v",
        "h.com:123456/v",
        "http://h/a b",
        "http://h/%zz",
        "http://h#x y",
        "http://h?x y",
        "123/v",
        "123.com/v",
        "0x7f.1/v",
        "127.1/v",
        "4294967295/v",
        "4294967296/v",
        "+1.2.3.4/v",
        "1.2.3.256/v",
        "1.2.3.4./v",
        "1. 2.3.4/v",
        "http://+1.2.3.4/",
        "http://1.2.3.+4/",
        "http://1.2.3/",
        "http://0x/",
        "http://1..2/",
        "www.example.org?x",
        "www.example.org#x",
        "www.example.org",
        "www.example.org.",
        "localhost",
        "localhost:80",
        "a.b:c/d",
        "http://a/b:c",
        "x:y",
        "a/b:c",
        "#http://a/",
        "?http://a/",
        "http:\\\\www.example.org\\v",
        "http://www.example.org\\v",
        "www.example.org\\v",
    };
    for (const char* line : lines)
        EXPECT_TRUE(decideAlike(gbk(QString::fromUtf8(line))));
}

// International labels that begin or end with a hyphen: Qt 6.4 loads them, as
// the rule does; Debian 13's Qt refuses them by IDNA's rule on hyphens, and
// there the rule and it differ on them alone.
TEST(AddressRuleAgrees, OnInternationalLabelsEdgedWithAHyphen)
{
    for (const char* line : {"http://-例.com/", "http://例-.com/"}) {
        const std::string bytes = gbk(QString::fromUtf8(line));
        EXPECT_TRUE(playback::playerAddressOfLine(bytes).has_value()) << line;
        if (old_rule::playerAddressOfLine(bytes)) {
            EXPECT_TRUE(decideAlike(bytes));
        }
    }
}

TEST(AddressRuleAgrees, OnGbkBytesThatFormNoCharacter)
{
    const char* const lines[] = {
        "http://www.example.org/\x80",
        "http://www.example.org/\xB5",
        "http://\xB5\xDA.com/",
        "\xB5\xDA\xD2\xBB.com/v",
        "http://\x80.com/",
        "http://www.example.org/\x81\x30",
        "http://www.example.org/\x81\x7Fv",
        "\x81\x30\x81\x30.com/v",
        "http://www.example.org\xA1\xA1/v",
        "\xA1\xA1http://a/v",
        "http://a/v\xA1\xA1",

    };
    for (const char* line : lines)
        EXPECT_TRUE(decideAlike(line));
}

TEST(AddressRuleAgrees, OnEveryCombinationOfSchemeHostPortAndPath)
{
    const char* const schemes[] = {"",       "http://", "https://",    "HTTP://", "hTTps://", "http:",
                                   "http:/", "file://", "javascript:", "ftp://",  "data:",    "//"};
    const char* const hosts[] = {
        "127.0.0.1",
        "localhost",
        "LOCALHOST",
        "www.example.org",
        "例子.测试",
        "例子。测试",
        "ｗｗｗ.ｅｘａｍｐｌｅ.ｏｒｇ",
        "[::1]",
        "[::ffff:1.2.3.4]",
        "[1::2::3]",
        "[v1.x]",
        "a_b.com",
        "-a.com",
        "a..b",
        "a.b.",
        "123",
        "0x7f.1",
        "127.1",
        "4294967296",
        "+1.2.3.4",
        "%41.com",
        "%zz.com",
        "",
        "user@host.com",
        "a b.com",
        "例",
        "xn--fiqs8s.com",
        "1.2.3.256",
        "a.b:c",
    };
    const char* const ports[] = {"", ":8", ":65535", ":65536", ":", ":8a", ":080"};
    const char* const paths[] = {"", "/", "/a1", "/视频/第一课.mp4", "?id=1", "#x", "/a b", "/%zz"};
    const char* const blanks[] = {"", " ", "\u3000"};
    for (const char* scheme : schemes)
        for (const char* host : hosts)
            for (const char* port : ports)
                for (const char* path : paths) {
                    const QString line = QString::fromUtf8(scheme) + QString::fromUtf8(host) +
                                         QString::fromUtf8(port) + QString::fromUtf8(path);
                    for (const char* blank : blanks)
                        EXPECT_TRUE(
                            decideAlike(gbk(QString::fromUtf8(blank) + line + QString::fromUtf8(blank))));
                    if (HasFailure())
                        return;
                }
}

// Where the new rule is deliberately stricter: a host in a script other than
// Chinese (or a character past the BMP), which the old rule took through
// IDNA's tables, and an IPv6 zone.
TEST(AddressRuleAgrees, RefusesWhatOnlyIdnaTablesOrAZoneWouldLoad)
{
    const char* const lines[] = {"http://bücher.de/v", "bücher.de/v",   "http://пример.рф/",
                                 "http://ｱ.jp/",       "http://😀.com/", "http://[fe80::1%25eth0]/v",
                                 "[fe80::1%eth0]:8/v"};
    for (const char* line : lines) {
        const std::string bytes = gbk(QString::fromUtf8(line));
        EXPECT_TRUE(old_rule::playerAddressOfLine(bytes).has_value()) << line;
        EXPECT_FALSE(playback::playerAddressOfLine(bytes).has_value()) << line;
    }
}

} // namespace

// The player's rule for an address line, on every desktop: what it loads,
// written as the desktop's browser is handed it, and what it refuses.

#include "playback/address_rule/player_address.h"

#include <gtest/gtest.h>

namespace {

struct Line
{
    const char* gbk;
    const char* loads; // nullptr: refused
};

TEST(AddressRule, LoadsWebAddressesAsAnAddressBarReadsThem)
{
    const Line lines[] = {
        {"http://127.0.0.1:8/a1", "http://127.0.0.1:8/a1"},
        {" \t https://www.example.org/v?id=1 \t", "https://www.example.org/v?id=1"},
        {"\xA1\xA1http://127.0.0.1:8/a1", "http://127.0.0.1:8/a1"}, // a full-width blank before it
        {"HTTP://127.0.0.1:8/a1", "HTTP://127.0.0.1:8/a1"},
        {"127.0.0.1:8/a1", "http://127.0.0.1:8/a1"},
        {"LOCALHOST:8/v", "http://LOCALHOST:8/v"},
        {"www.example.org/v/1.mp4", "http://www.example.org/v/1.mp4"},
        {"[::1]:8/v", "http://[::1]:8/v"},
        {"www.example.org/\xB5\xDA\xD2\xBB\xBF\xCE", "http://www.example.org/第一课"},
        {"http://\xB5\xDA\xD2\xBB.com/v", "http://第一.com/v"},
        {"http://www.example.org/\x80", "http://www.example.org/\uFFFD"},
    };
    for (const Line& line : lines) {
        const std::optional<std::string> address = playback::playerAddressOfLine(line.gbk);
        ASSERT_TRUE(address.has_value()) << line.loads;
        EXPECT_EQ(*address, line.loads);
        EXPECT_TRUE(playback::playerLoadsLine(line.gbk)) << line.loads;
    }
}

TEST(AddressRule, RefusesWhatIsNoWebAddress)
{
    const char* const lines[] = {
        "",
        " ",
        "A4",
        "watch/1.html",
        "www.example.org:js/v",
        "javascript:alert(1)",
        " JavaScript:alert(1)",
        "file:///etc/passwd",
        "data:text/html,<b>1</b>",
        "ftp://www.example.org/v",
        "http://[1::2::3]/v",
        "http://h:65536/",
        "http://a b/",
        "http://a..b/",
        "http://-a.com/",
        "http://\x80.com/",
        "[fe80::1%eth0]/v",
    };
    for (const char* line : lines) {
        EXPECT_FALSE(playback::playerAddressOfLine(line).has_value()) << line;
        EXPECT_FALSE(playback::playerLoadsLine(line)) << line;
    }
}

} // namespace

// Pages at the scale the download cap allows: a million categories, a title of
// ten million characters, and type-to-search on a long list, read through the
// real main window from a server on loopback.

#include "catalogue/reader/catalogue_page.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/window_on_page.h"

#include <QtTest>

using namespace testing_support;

namespace {

const std::string kLe = "\xBB\xF9"; // 基, two bytes

// The version, the categories block and a titles block with these sections.
std::string pageOf(const std::string& categories, const std::string& titles)
{
    using namespace catalogue::page;
    return std::string(kVersionStart) + std::string(kOwnVersion) + std::string(kVersionEnd) + "\r\n" +
           std::string(kCategoriesMarker) + categories + std::string(kCategoriesMarker) + "\r\n" +
           std::string(kTitlesStart) + titles + std::string(kTitlesEnd) + "\r\n";
}

struct Served
{
    explicit Served(const std::string& page)
    {
        server.script(QStringLiteral("/"), pageReply(page));
        run = std::make_unique<WindowOnPage>(server.url());
    }
    ScriptedServer server;
    std::unique_ptr<WindowOnPage> run;
};

} // namespace

Q_DECLARE_METATYPE(std::string)

class LargePageTest : public QObject
{
    Q_OBJECT

private slots:
    void aMillionCategoriesShowInOrderAndTheLastListsItsTitles()
    {
        constexpr int kCount = 1000000;
        std::string categories;
        for (int k = 0; k < kCount; ++k)
            categories += (k > 0 ? "\r\n" : "") + std::string("C") + std::to_string(k);
        // Only the last category has titles; its number stands nowhere else in the block.
        Served served(pageOf(categories, "999999Lesson A\r\nLesson B999999"));
        const ui::MainWindow& window = served.run->window;
        const QAbstractItemView* tree = categoryTree(window);
        QCOMPARE(rowCount(tree), kCount);
        for (const int row : {0, kCount / 2, kCount - 1}) {
            QCOMPARE(shownText(tree, row), QStringLiteral("C%1").arg(row));
            QCOMPARE(itemValue(tree, row), row + 1);
        }
        QCOMPARE(served.run->state.LoopIndex, kCount + 1);

        selectCategory(window, kCount - 1);
        QCOMPARE(shownRowsWithValues(titleList(window)), QStringList({"Lesson A=1", "Lesson B=2"}));
        QCOMPARE(served.run->state.LoopIndex, 3);
    }

    void longTitlesShowCutAndKeepTheirBytes_data()
    {
        QTest::addColumn<std::string>("title");
        QTest::addColumn<QString>("shownStart");
        QTest::addColumn<int>("shownLength");
        const int kept = int(ui::LineRowsModel::kShownBytes);
        std::string tenMillion;
        tenMillion.reserve(20000000);
        for (int i = 0; i < 10000000; ++i)
            tenMillion += kLe;
        QTest::newRow("ten million characters") << tenMillion << QStringLiteral("基基") << kept / 2 + 1;
        QTest::newRow("exactly the bytes shown")
            << std::string(size_t(kept), 'x') << QStringLiteral("xx") << kept;
        // The cut would split the last character: it is left out whole.
        QTest::newRow("a character across the cut")
            << std::string(size_t(kept) - 1, 'x') + kLe << QStringLiteral("xx") << kept;
    }

    void longTitlesShowCutAndKeepTheirBytes()
    {
        QFETCH(std::string, title);
        QFETCH(QString, shownStart);
        QFETCH(int, shownLength);
        Served served(pageOf("Basics", "0" + title + "0"));
        selectCategory(served.run->window, 0);
        const QAbstractItemView* list = titleList(served.run->window);
        QCOMPARE(rowCount(list), 1);
        const QString shown = shownText(list, 0);
        QVERIFY(shown.startsWith(shownStart));
        QCOMPARE(shown.size(), shownLength);
        QVERIFY(!shown.contains(QChar::ReplacementCharacter));
        QCOMPARE(shown.endsWith(u'…'), title.size() > size_t(ui::LineRowsModel::kShownBytes));
        QCOMPARE(rowBytes(list, 0), title);
    }

    void typeToSearchLooksOnlyNearTheCurrentRow()
    {
        // 5,000 titles, one of them far down the list starting with Z.
        std::string titles = "0";
        for (int n = 0; n < 5000; ++n)
            titles += (n > 0 ? "\r\n" : "") + std::string(n == 4000 ? "Zebra" : "Lesson");
        Served served(pageOf("Basics", titles + "0"));
        ui::MainWindow& window = served.run->window;
        selectCategory(window, 0);
        QAbstractItemView* list = titleList(window);
        QCOMPARE(rowCount(list), 5000);

        selectTitle(window, 0);
        QTest::keyClick(list, Qt::Key_Z);
        QCOMPARE(selectedRow(list), 0); // too far: not searched
        // A new search, as one begins after the typing interval.
        list->keyboardSearch(QString());
        selectTitle(window, 3500);
        QTest::keyClick(list, Qt::Key_Z);
        QCOMPARE(selectedRow(list), 4000);
    }
};

QTEST_MAIN(LargePageTest)
#include "large_page_test.moc"

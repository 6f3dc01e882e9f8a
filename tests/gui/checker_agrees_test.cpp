// What the page checker reports a category's titles and addresses to be is
// what the real program shows and plays, for every broken page it knows.

#include "app/program.h"
#include "catalogue/authoring/page_check.h"
#include "playback/address_rule/player_address.h"
#include "tests/fixtures/broken_pages.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/engine_test_main.h"
#include "tests/support/text_array_elements.h"
#include "tests/support/window_on_page.h"

#include <QApplication>
#include <QtTest>

#include <cstdint>

namespace {

bool hasFinding(const catalogue::check::Report& report, catalogue::check::Rule rule, int32_t category)
{
    return std::any_of(report.findings.begin(), report.findings.end(), [&](const auto& finding) {
        return finding.rule == rule && finding.category == category;
    });
}

} // namespace

class CheckerAgreesTest : public QObject
{
    Q_OBJECT

private slots:
    void titlesAndAddressesAreWhatTheProgramShowsAndPlays_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("worked example") << QByteArray::fromStdString(fixtures::playableExamplePage());
        for (const fixtures::BrokenPage& broken : fixtures::brokenPages())
            QTest::newRow(broken.name) << QByteArray::fromStdString(broken.page);
    }

    void titlesAndAddressesAreWhatTheProgramShowsAndPlays()
    {
        QFETCH(QByteArray, page);
        const auto report = catalogue::check::checkPage(
            std::string_view(page.constData(), size_t(page.size())), playback::playerLoadsLine);
        using namespace testing_support;
        ScriptedServer server;
        server.script(QStringLiteral("/"), pageReply(page.toStdString()));
        WindowOnPage run(server.url(), platform::Answer::No, playerModule());
        if (!report.versionMatches) {
            QVERIFY(!run.window.isVisible()); // the program ends: nothing to compare
            return;
        }
        const QAbstractItemView* tree = categoryTree(run.window);
        QCOMPARE(rowCount(tree), int(report.categories.size()));
        for (const auto& category : report.categories) {
            QCOMPARE(rowBytes(tree, category.number), category.text);
            if (hasFinding(report, catalogue::check::Rule::NumberAbsent, category.number))
                continue; // the program keeps whatever rows it showed before
            selectCategory(run.window, category.number);
            QCOMPARE(allRowBytes(titleList(run.window)), category.titles);
            if (category.titles.empty())
                continue;
            selectTitle(run.window, 0);
            testing_support::playOnlineCommand(run.window)->trigger();
            QCOMPARE(testing_support::elementsOf(run.state.LineArray), category.addresses);
        }
    }
};

TOVELIN_ENGINE_TEST_MAIN(CheckerAgreesTest)

#include "checker_agrees_test.moc"

// What the page checker reports a category's titles and addresses to be is
// what the real program shows and plays, for every broken page it knows.

#include "app/program.h"
#include "catalogue/page_check.h"
#include "platform/web_address.h"
#include "tests/fixtures/broken_pages.h"
#include "tests/support/message_log.h"
#include "tests/support/scripted_server.h"
#include "ui/main_window/category_tree.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/title_list_view.h"

#include <QApplication>
#include <QtTest>

namespace {

std::vector<std::string> shownRows(const ui::MainWindow& window)
{
    std::vector<std::string> rows;
    for (int i = 0; i < window.超级列表框1->count(); ++i)
        rows.push_back(window.超级列表框1->rowCaption(i));
    return rows;
}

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
            std::string_view(page.constData(), size_t(page.size())), [](std::string_view address) {
                return platform::isWebAddress(platform::addressOfLine(address));
            });
        testing_support::ScriptedServer server;
        testing_support::ScriptedReply reply;
        reply.body = page;
        server.script(QStringLiteral("/"), reply);
        testing_support::MessageLog log;
        catalogue::ProgramState state;
        app::Program program(state, app::FixedAddresses{server.url(), {}, {}, {}});
        ui::MainWindow& window = program.window();
        window.show();
        program.OnMainWindowCreated();
        if (!report.versionMatches) {
            QVERIFY(!window.isVisible()); // the program ends: nothing to compare
            return;
        }
        QCOMPARE(window.树型框1->topLevelItemCount(), int(report.categories.size()));
        for (const auto& category : report.categories) {
            QCOMPARE(window.树型框1->itemText(category.number), category.text);
            if (hasFinding(report, catalogue::check::Rule::NumberAbsent, category.number))
                continue; // the program keeps whatever rows it showed before
            window.树型框1->clearSelection();
            window.树型框1->topLevelItem(category.number)->setSelected(true);
            QCOMPARE(shownRows(window), category.titles);
            if (category.titles.empty())
                continue;
            window.超级列表框1->item(0)->setSelected(true);
            window.在线播放->trigger();
            QCOMPARE(state.LineArray.elements(), category.addresses);
        }
    }
};

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    CheckerAgreesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "checker_agrees_test.moc"

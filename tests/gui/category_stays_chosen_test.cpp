// A category, once chosen, stays chosen whatever the user does to the tree
// short of choosing another: the titles shown always belong to the category
// the tree shows, and every title plays its own address.

#include "app/program.h"
#include "playback/player_host/player_host.h"
#include "tests/fixtures/worked_example.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/engine_test_main.h"
#include "tests/support/window_on_page.h"

#include <QApplication>
#include <QWebEngineView>
#include <QtTest>

using testing_support::categoryTree;
using testing_support::titleList;

class CategoryStaysChosenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The worked example with its addresses made pages of this server, and
        // a stray section numbered -1 in its titles block: were the title list
        // ever filled for no category, its rows would show.
        std::string page =
            fixtures::workedExamplePageWith("2Playing a tone2", "2Playing a tone2\r\n-1Stray-1");
        for (int i = 1; i <= 5; ++i) {
            page.replace(page.find("A" + std::to_string(i)), 2, address(i).toString().toStdString());
            server_.script(QStringLiteral("/a%1").arg(i), testing_support::pageReply("<html><body>title"));
        }
        server_.script(QStringLiteral("/"), testing_support::pageReply(page));
    }

    void noUserActionTakesTheCategoryAway_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Ctrl+click on the category") << "ctrl-click";
        QTest::newRow("Ctrl+Space on the category") << "ctrl-space";
        QTest::newRow("click below the last category") << "click-below";
        QTest::newRow("drag from the category to below the last") << "drag-below";
    }

    void noUserActionTakesTheCategoryAway()
    {
        QFETCH(QString, action);
        testing_support::WindowOnPage run(server_.url(), platform::Answer::No,
                                          testing_support::playerModule());
        QVERIFY(QTest::qWaitForWindowExposed(&run.window));
        QAbstractItemView* tree = categoryTree(run.window);
        QWidget* surface = tree->viewport();
        const QPoint onBasics = tree->visualRect(tree->model()->index(0, 0)).center();
        const QPoint belowLast = tree->visualRect(tree->model()->index(2, 0)).bottomLeft() + QPoint(20, 30);
        QVERIFY(tree->indexAt(belowLast) == QModelIndex());
        QTest::mouseClick(surface, Qt::LeftButton, {}, onBasics);
        QCOMPARE(testing_support::selectedRow(tree), 0);
        const QStringList basics = {QStringLiteral("Getting started"), QStringLiteral("Menus and dialogs")};
        QCOMPARE(testing_support::shownTexts(titleList(run.window)), basics);

        QSignalSpy selectionChanges(tree->selectionModel(), &QItemSelectionModel::selectionChanged);
        if (action == u"ctrl-click") {
            QTest::mouseClick(surface, Qt::LeftButton, Qt::ControlModifier, onBasics);
        } else if (action == u"ctrl-space") {
            tree->setFocus();
            QTest::keyClick(tree, Qt::Key_Space, Qt::ControlModifier);
        } else if (action == u"click-below") {
            QTest::mouseClick(surface, Qt::LeftButton, {}, belowLast);
        } else {
            QTest::mousePress(surface, Qt::LeftButton, {}, onBasics);
            QMouseEvent drag(QEvent::MouseMove, belowLast, surface->mapToGlobal(belowLast), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(surface, &drag);
            QTest::mouseRelease(surface, Qt::LeftButton, {}, belowLast);
        }
        QCOMPARE(selectionChanges.size(), 0);
        QCOMPARE(testing_support::selectedRow(tree), 0);
        QVERIFY(tree->selectionModel()->isSelected(tree->model()->index(0, 0)));
        QCOMPARE(testing_support::shownTexts(titleList(run.window)), basics);

        // Each title plays its own address; nothing but the full-screen question is asked.
        for (int row = 0; row < basics.size(); ++row) {
            testing_support::selectTitle(run.window, row);
            testing_support::playOnlineCommand(run.window)->trigger();
            playback::PlayerWindowInterface* player = run.program.player().current();
            QVERIFY(player != nullptr);
            const auto* browser =
                player->window()->findChild<QWebEngineView*>(QStringLiteral("超文本浏览框1"));
            QCOMPARE(browser->url(), address(row + 1));
        }
        QCOMPARE(run.log.texts, QStringList{QStringLiteral("是否全屏显示视频？")});

        // Choosing another category is still the user's to do, Ctrl held or not.
        QTest::mouseClick(surface, Qt::LeftButton, Qt::ControlModifier,
                          tree->visualRect(tree->model()->index(1, 0)).center());
        QCOMPARE(testing_support::selectedRow(tree), 1);
        QCOMPARE(testing_support::shownTexts(titleList(run.window)),
                 QStringList({QStringLiteral("Lines and shapes"), QStringLiteral("Colours")}));
    }

private:
    QUrl address(int title) const { return server_.url(QStringLiteral("/a%1").arg(title)); }

    testing_support::ScriptedServer server_;
};

TOVELIN_ENGINE_TEST_MAIN(CategoryStaysChosenTest)

#include "category_stays_chosen_test.moc"

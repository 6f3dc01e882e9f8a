// Closing to the tray and restoring, on a real X display. Run with a tray host
// (the notification area exists) and without one (it does not).

#include "platform/window_tray_icon.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/message_log.h"
#include "ui/main_window/main_window.h"

#include <QProcess>
#include <QSystemTrayIcon>
#include <QtTest>

using platform::Answer;
using platform::WindowTrayIcon;

class TrayTest : public testing_support::MainWindowFixture
{
    Q_OBJECT

private slots:
    void stateTableWithANotificationArea()
    {
        if (!qEnvironmentVariableIsSet("TOVELIN_EXPECT_TRAY"))
            QSKIP("this display has no tray host");
        QTRY_VERIFY(WindowTrayIcon::notificationAreaExists());
        testing_support::MessageLog log(Answer::Yes);

        QVERIFY(!window_->close());
        QCOMPARE(log.texts, QStringList({"是否隐藏到托盘图标？"}));
        QCOMPARE(log.titles, QStringList({"选择"}));
        QVERIFY(!window_->isVisible());
        QVERIFY(window_->trayIcon().isShown());
        QCOMPARE(window_->trayIcon().tip(), QStringLiteral("Tovelin"));

        for (const int ignoredKind : {2, 3, 4, 0, -1}) {
            window_->OnTrayIconEvent(ignoredKind);
            QVERIFY(!window_->isVisible());
        }
        window_->OnTrayIconEvent(1);
        QVERIFY(window_->isVisible());
        QVERIFY(window_->trayIcon().isShown()); // restoring keeps the icon
        window_->OnTrayIconEvent(1);
        QVERIFY(window_->isVisible());

        QVERIFY(!window_->close()); // Yes a second time: still one icon, same tip
        QCOMPARE(window_->findChildren<QSystemTrayIcon*>().size(), 1);
        QCOMPARE(window_->trayIcon().tip(), QStringLiteral("Tovelin"));
    }

    void aClickOnTheTrayIconRestoresTheWindow()
    {
        if (!qEnvironmentVariableIsSet("TOVELIN_EXPECT_TRAY"))
            QSKIP("this display has no tray host");
        QTRY_VERIFY(WindowTrayIcon::notificationAreaExists());
        testing_support::MessageLog log(Answer::Yes);
        QVERIFY(!window_->close());
        auto* icon = window_->findChild<QSystemTrayIcon*>();
        QVERIFY(icon != nullptr);
        // The tray host stands at the top right of the screen, its newest icon at the right end.
        const QRect screen = window_->screen()->geometry();
        const QPoint centre(screen.right() - 12, screen.top() + 12);
        QTest::qWait(500);
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(centre.x()),
                           QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
        QTRY_VERIFY_WITH_TIMEOUT(window_->isVisible(), 5000);
    }

    void answeringNoLetsTheWindowClose()
    {
        testing_support::MessageLog log(Answer::No);
        QVERIFY(window_->close());
        QVERIFY(!window_->isVisible());
        QCOMPARE(log.texts.size(), 1);
    }

    void withoutANotificationAreaTheWindowStaysReachable()
    {
        if (qEnvironmentVariableIsSet("TOVELIN_EXPECT_TRAY"))
            QSKIP("this display has a tray host");
        QVERIFY(!WindowTrayIcon::notificationAreaExists());
        testing_support::MessageLog log(Answer::Yes);
        QVERIFY(!window_->close());
        QVERIFY(!window_->trayIcon().isShown());
        QVERIFY(!window_->isHidden());
        QTRY_VERIFY(window_->isMinimized());
    }
};

QTEST_MAIN(TrayTest)
#include "tray_test.moc"

// Closing to the tray and restoring, on a real X display. Run with a tray host
// (the notification area exists) and without one (it does not).

#include "platform/widgets/window_tray_icon.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/message_log.h"
#include "tests/support/window_controls.h"
#include "ui/main_window/main_window.h"
#include "ui/shell_handlers/close_to_tray.h"

#include <QProcess>
#include <QSystemTrayIcon>
#include <QtTest>

using platform::Answer;
using platform::WindowTrayIcon;

namespace {

// The strip of the tray host (trayer's panel), as the X server has it.
QRect trayHostGeometry()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--classname"), QStringLiteral("panel"),
                   QStringLiteral("getwindowgeometry"), QStringLiteral("--shell")});
    xdotool.waitForFinished(5000);
    QMap<QString, int> values;
    for (const QByteArray& line : xdotool.readAllStandardOutput().split('\n'))
        if (const qsizetype equals = line.indexOf('='); equals > 0)
            values[QString::fromLatin1(line.left(equals))] = line.mid(equals + 1).toInt();
    return {values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
            values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT"))};
}

} // namespace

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
        QVERIFY(testing_support::shownTrayIcon(*window_) != nullptr);
        QCOMPARE(testing_support::shownTrayIcon(*window_)->toolTip(), QStringLiteral("Tovelin"));

        for (const int ignoredKind : {2, 3, 4, 0, -1}) {
            ui::OnTrayIconEvent(*window_, ignoredKind);
            QVERIFY(!window_->isVisible());
        }
        ui::OnTrayIconEvent(*window_, 1);
        QVERIFY(window_->isVisible());
        QVERIFY(testing_support::shownTrayIcon(*window_) != nullptr); // restoring keeps the icon
        ui::OnTrayIconEvent(*window_, 1);
        QVERIFY(window_->isVisible());

        QVERIFY(!window_->close()); // Yes a second time: still one icon, same tip
        QCOMPARE(window_->findChildren<QSystemTrayIcon*>().size(), 1);
        QCOMPARE(testing_support::shownTrayIcon(*window_)->toolTip(), QStringLiteral("Tovelin"));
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
        // Clicked where it stands once the tray host has taken it in.
        QTRY_VERIFY_WITH_TIMEOUT(!icon->geometry().isEmpty() && trayHostGeometry().contains(icon->geometry()),
                                 5000);
        const QPoint centre = icon->geometry().center();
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
        QVERIFY(testing_support::shownTrayIcon(*window_) == nullptr);
        QVERIFY(!window_->isHidden());
        QTRY_VERIFY(window_->isMinimized());
    }
};

QTEST_MAIN(TrayTest)
#include "tray_test.moc"

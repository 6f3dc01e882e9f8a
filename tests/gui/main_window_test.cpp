// The main window as built: every control's name, kind, place, stacking,
// visibility, focus rule, font and colours, read from the live window.

#include "addresses.h"
#include "catalogue/reader/text_array.h"
#include "platform/core/gbk.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/message_log.h"
#include "tests/support/opened_urls.h"
#include "tests/support/window_controls.h"
#include "ui/main_window/main_window.h"
#include "ui/shell_handlers/handler_boundary.h"
#include "ui/shell_handlers/web_links.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

class MainWindowTest : public testing_support::MainWindowFixture
{
    Q_OBJECT

private slots:
    void controls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("takesFocus");
        QTest::newRow("图形按钮1") << "ui::PictureButton" << QRect(526, 3, 74, 24) << true << false;
        QTest::newRow("透明标签2") << "QLabel" << QRect(128, 8, 412, 19) << true << false;
        QTest::newRow("标签1") << "QLabel" << QRect(112, 40, 24, 16) << false << false;
        QTest::newRow("超级列表框1") << "ui::TitleListView" << QRect(187, 64, 449, 399) << true << true;
        QTest::newRow("树型框1") << "ui::CategoryTree" << QRect(0, 64, 187, 399) << true << true;
        QTest::newRow("工具条1") << "QToolBar" << QRect(2, 6, 65, 56) << true << false;
        QTest::newRow("分组框1") << "QGroupBox" << QRect(-1, 0, 72, 65) << true << false;
        QTest::newRow("图片框1") << "ui::PictureBox" << QRect(0, 0, 640, 112) << true << false;
    }

    void controls()
    {
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(bool, shown);
        QFETCH(bool, takesFocus);
        const auto* control = window_->findChild<QWidget*>(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(control != nullptr);
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->isVisible(), shown);
        QCOMPARE(control->focusPolicy() != Qt::NoFocus, takesFocus);
    }

    void stackingOrderIsTopmostFirst()
    {
        const QStringList topmostFirst = {QStringLiteral("图形按钮1"), QStringLiteral("透明标签2"),
                                          QStringLiteral("标签1"),     QStringLiteral("超级列表框1"),
                                          QStringLiteral("树型框1"),   QStringLiteral("工具条1"),
                                          QStringLiteral("分组框1"),   QStringLiteral("图片框1")};
        QStringList bottomFirst;
        for (QObject* child : window_->children())
            if (child->isWidgetType() && topmostFirst.contains(child->objectName()))
                bottomFirst.prepend(child->objectName());
        QCOMPARE(bottomFirst, topmostFirst);
    }

    void windowSettings()
    {
        QVERIFY(window_->windowTitle().trimmed().isEmpty());
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window_->findChild<QMenuBar*>() == nullptr);
        QVERIFY(window_->findChild<QObject*>(QStringLiteral("单一实例1")) != nullptr);
        const QMenu* menu = testing_support::playMenu(*window_);
        QCOMPARE(menu->title(), QStringLiteral("播放"));
        QCOMPARE(menu->actions(), QList<QAction*>({testing_support::playOnlineCommand(*window_)}));
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("在线播放"));
        QVERIFY(menu->actions().at(0)->isEnabled() && !menu->actions().at(0)->isCheckable());
        QVERIFY(!menu->isVisible());
    }

    void versionLabelStaysHidden()
    {
        const QLabel* label = testing_support::control<QLabel>(*window_, u"标签1");
        QCOMPARE(label->text(), QStringLiteral("1.1.7"));
        window_->hide();
        window_->show();
        QVERIFY(!label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("1.1.7"));
    }

    void fontsAndColours()
    {
        using namespace testing_support;
        const QWidget* tree = categoryTree(*window_);
        const QWidget* list = titleList(*window_);
        const QWidget* banner = control<QLabel>(*window_, u"透明标签2");
        const QFont treeFont = tree->font();
        QCOMPARE(treeFont.pixelSize(), 14);
        QVERIFY(!treeFont.bold());
        QCOMPARE(treeFont.families().value(0), QStringLiteral("宋体"));
        const QFont listFont = list->font();
        QCOMPARE(listFont.pixelSize(), 19);
        QVERIFY(listFont.bold());
        const QColor grey(96, 96, 96), silver(192, 192, 192);
        QCOMPARE(tree->palette().color(QPalette::Text), grey);
        QCOMPARE(tree->palette().color(QPalette::Base), silver);
        QCOMPARE(list->palette().color(QPalette::Text), grey);
        QCOMPARE(list->palette().color(QPalette::Base), silver);
        QCOMPARE(banner->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(banner->font().bold());
        QCOMPARE(banner->font().pixelSize(), 19);
    }

    void paintedBackgrounds_data()
    {
        // Points of the window where nothing but a control's background is painted.
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        const QColor silver(192, 192, 192);
        QTest::newRow("empty tree") << QPoint(90, 400) << silver;
        QTest::newRow("empty list") << QPoint(400, 400) << silver;
        // The button covers the whole toolbar but paints only its emblem and caption.
        QTest::newRow("toolbar, top left") << QPoint(4, 8) << silver;
        QTest::newRow("toolbar, top right") << QPoint(64, 8) << silver;
        QTest::newRow("toolbar, bottom left") << QPoint(4, 60) << silver;
    }

    void paintedBackgrounds()
    {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        const QImage painted = window_->grab().toImage();
        QCOMPARE(painted.pixelColor(at * painted.devicePixelRatio()), colour);
    }

    void screenReadersAnnounceWhatEachControlIsFor_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("tree") << "树型框1"
                              << "教程分类";
        QTest::newRow("list") << "超级列表框1"
                              << "教程列表";
        QTest::newRow("contact button") << "图形按钮1"
                                        << "在线联系作者";
        QTest::newRow("toolbar button") << "工具条1"
                                        << "打开易语言下载页面";
    }

    void screenReadersAnnounceWhatEachControlIsFor()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QWidget* widget = window_->findChild<QWidget*>(control);
        if (auto* toolbar = qobject_cast<QToolBar*>(widget))
            widget = toolbar->widgetForAction(toolbar->actions().at(0));
        QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(announced != nullptr);
        QCOMPARE(announced->text(QAccessible::Name), name);
    }

    void bannerTextIsOneLineOf38GbkBytes()
    {
        const QString text = testing_support::control<QLabel>(*window_, u"透明标签2")->text();
        QCOMPARE(platform::toGbk(text).size(), size_t(38));
        QVERIFY(text.startsWith(QStringLiteral("易语言新手群：")));
        QVERIFY(text.contains(QStringLiteral(" 作者：")));
    }

    void toolbarHasOneButtonWithCaptionUnderTheEmblem()
    {
        const QToolBar* toolbar = testing_support::control<QToolBar>(*window_, u"工具条1");
        QCOMPARE(toolbar->actions().size(), 1);
        QCOMPARE(toolbar->actions().at(0)->text(), QStringLiteral("易语言下载"));
        QCOMPARE(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(toolbar->iconSize(), QSize(32, 32));
    }

    void treeAndListStartEmpty()
    {
        using namespace testing_support;
        QCOMPARE(rowCount(categoryTree(*window_)), 0);
        QCOMPARE(rowCount(titleList(*window_)), 0);
        QCOMPARE(selectedRow(titleList(*window_)), -1);
        QCOMPARE(selectedRow(categoryTree(*window_)), -1);
    }

    void everyRowShowsTheCamcorder()
    {
        using namespace testing_support;
        catalogue::LineRows row;
        row.append(catalogue::splitLines("\xBB\xF9\xB4\xA1"), 1, 0, 7); // 基础, with the camcorder
        window_->showTitles(std::move(row));
        const QAbstractItemView* list = titleList(*window_);
        QCOMPARE(shownText(list, 0), QStringLiteral("基础"));
        QCOMPARE(itemValue(list, 0), 7);
        const QImage picture = rowData(list, 0, Qt::DecorationRole).value<QIcon>().pixmap(32, 32).toImage();
        QCOMPARE(picture.size(), QSize(32, 32));
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0); // white corner: transparent through the mask
        QCOMPARE(QColor(picture.pixel(10, 10)), QColor(192, 192, 192)); // the silver body
    }

    void escapeAsksTheHideToTrayQuestion()
    {
        testing_support::MessageLog log(platform::Answer::No);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTest::keyClick(window_, Qt::Key_Escape);
        QCOMPARE(log.texts, QStringList({"是否隐藏到托盘图标？"}));
        QVERIFY(!window_->isVisible());
    }

    void webLinksOpenTheirConfiguredAddresses()
    {
        testing_support::OpenedUrls opened;
        using testing_support::control;
        QTest::mouseClick(control<QWidget>(*window_, u"图形按钮1"), Qt::LeftButton);
        const QToolBar* toolbar = control<QToolBar>(*window_, u"工具条1");
        QTest::mouseClick(toolbar->widgetForAction(toolbar->actions().at(0)), Qt::LeftButton);
        qt_desktop::DesktopDefaultBrowser browser;
        const ui::WebLinks links{addresses::kContact, addresses::kDownload};
        ui::OnToolbarButtonClick(browser, links, 1);
        ui::OnToolbarButtonClick(browser, links, -1);
        // Byte for byte as the build configured them (a packager sets the real
        // ones): no query key reordered, no character encoded or decoded.
        QList<QByteArray> openedTexts;
        for (const QUrl& url : opened.urls)
            openedTexts.append(url.toEncoded());
        QCOMPARE(openedTexts, QList<QByteArray>({addresses::kContact, addresses::kDownload}));
    }

    void failedElementAccessStopsTheHandlerAndNamesItsKind()
    {
        testing_support::MessageLog log;
        bool reachedPastAccess = false;
        ui::runHandler(window_->messageBoxes(), [&] {
            catalogue::splitLines("a").at(2);
            reachedPastAccess = true;
        });
        QVERIFY(!reachedPastAccess);
        QCOMPARE(log.texts.size(), 1);
        QVERIFY(log.texts.at(0).contains(QStringLiteral("数组下标超出成员数")));
        ui::runHandler(window_->messageBoxes(), [&] { catalogue::TextArray().at(0); });
        QVERIFY(log.texts.at(1).contains(QStringLiteral("数组下标小于 1")));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

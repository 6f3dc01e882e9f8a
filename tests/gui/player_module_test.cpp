// A player module that is not the program's own, or none at all, is refused
// with a message that says which file it is and why; the program goes on. A
// warm-up that met the same module first showed nothing and changes nothing.

#include "app/program.h"
#include "playback/player_host/player_host.h"
#include "tests/fixtures/worked_example.h"
#include "tests/support/catalogue_views.h"
#include "tests/support/message_log.h"
#include "ui/main_window/category_tree.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/title_list_view.h"

#include <QtTest>

class PlayerModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void wrongModulesAreRefusedWithAReason_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("warmedUp"); // the selection's warm-up ran before the play
        const QString modules = QStringLiteral(WRONG_MODULES_DIR);
        const std::pair<const char*, std::pair<QString, QString>> cases[] = {
            {"built against an older interface",
             {modules + "/stale", QStringLiteral("io.github.tovelin.PlayerFactory/2")}},
            {"another program's plugin",
             {modules + "/foreign", QStringLiteral("org.example.SomeoneElsesPlugin/1")}},
            {"not a plugin", {garbageFolder(), QStringLiteral("不是可用的播放器模块")}},
            {"missing", {emptyFolder_.path(), QStringLiteral("找不到播放器模块")}},
        };
        for (const auto& [name, folderAndReason] : cases)
            for (const bool warmedUp : {false, true})
                QTest::addRow("%s%s", name, warmedUp ? ", after the warm-up" : "")
                    << folderAndReason.first << folderAndReason.second << warmedUp;
    }

    void wrongModulesAreRefusedWithAReason()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        QFETCH(bool, warmedUp);
        // The worked example with a title selected, played through the real command.
        catalogue::ProgramState state;
        state.CatalogueText = fixtures::workedExamplePage();
        testing_support::MessageLog log;
        app::Program program(state, app::builtInAddresses(), {folder});
        ui::MainWindow& window = program.window();
        catalogue::LineRows basics;
        basics.append(catalogue::splitLines("Basics"), 1, -1, 1);
        window.showCategories(std::move(basics));
        testing_support::selectCategory(window, 0);
        QCOMPARE(testing_support::rowCount(testing_support::titleList(window)), 2);
        testing_support::selectTitle(window, 0);
        playback::PlayerHost& host = program.player();
        if (warmedUp) {
            // It met the module, and said nothing.
            QTRY_VERIFY(host.errorString().contains(reason));
            QVERIFY(log.texts.isEmpty());
        }

        testing_support::playOnlineCommand(window)->trigger();
        QCOMPARE(log.texts.size(), 1);
        QVERIFY2(log.texts.first().startsWith(QStringLiteral("无法加载播放器：")),
                 qPrintable(log.texts.first()));
        QVERIFY2(log.texts.first().contains(reason), qPrintable(log.texts.first()));
        QVERIFY(host.current() == nullptr);
        // Asked again, it answers the same and still opens nothing.
        QVERIFY(host.load() == nullptr);
        QVERIFY(host.errorString().contains(reason));
    }

private:
    QString garbageFolder()
    {
        QFile garbage(garbageFolder_.filePath(QStringLiteral("libtovelin_player.so")));
        if (garbage.open(QIODevice::WriteOnly))
            garbage.write("not a library at all");
        return garbageFolder_.path();
    }

    QTemporaryDir garbageFolder_;
    QTemporaryDir emptyFolder_;
};

QTEST_MAIN(PlayerModuleTest)
#include "player_module_test.moc"

// Single-instance detection between real processes.

#include "platform/widgets/single_instance.h"
#include "tests/fixtures/worked_example.h"
#include "tests/support/scripted_server.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace {

QString probePath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/gate_probe"); }

const QByteArray kLoaded = "loaded 3"; // the worked example's three categories
const QString kRefused = QStringLiteral("不能打开多个软件！");

// A copy of the program's start-up; a loaded one runs until it is let go.
void start(QProcess& copy, const QUrl& catalogue) { copy.start(probePath(), {catalogue.toString()}); }
void letGo(QProcess& copy)
{
    copy.closeWriteChannel();
    QVERIFY(copy.state() == QProcess::NotRunning || copy.waitForFinished());
}

// The first line a copy printed: its outcome.
QByteArray outcomeOf(QProcess& copy) { return copy.readLine().trimmed(); }

// One variable of this process set (or, to an empty value, unset) for as long
// as it lives, then as it was, unset included.
class EnvironmentVariable
{
public:
    EnvironmentVariable(const char* name, const QString& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), was_(qgetenv(name))
    {
        set(!value.isEmpty(), value.toLocal8Bit());
    }
    ~EnvironmentVariable() { set(wasSet_, was_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    void set(bool isSet, const QByteArray& value) const
    {
        if (isSet)
            qputenv(name_, value);
        else
            qunsetenv(name_);
    }

    const char* name_;
    bool wasSet_;
    QByteArray was_;
};

// The copies' environment for one test: a runtime and a temporary folder of
// the test's own, whatever the test runner set.
struct Environment
{
    QString runtime; // empty: XDG_RUNTIME_DIR unset
    QString temp;

    QProcessEnvironment forCopies() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (!runtime.isEmpty())
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("TMPDIR"), temp);
        return environment;
    }

    // Where the program puts its lock under this environment, as the program
    // itself reckons it.
    QString lockPath() const
    {
        const EnvironmentVariable savedRuntime("XDG_RUNTIME_DIR", runtime), savedTemp("TMPDIR", temp);
        return platform::singleInstanceLockPath();
    }
};

void makeFile(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        testing_support::ScriptedReply reply;
        reply.body = QByteArray::fromStdString(fixtures::workedExamplePage());
        server_.script(QStringLiteral("/"), reply);
    }

    void secondCopyIsRefusedWhileTheFirstRuns()
    {
        QProcess first;
        start(first, server_.url());
        QTRY_VERIFY_WITH_TIMEOUT(first.canReadLine(), 10000);
        QCOMPARE(outcomeOf(first), kLoaded);

        QProcess second;
        start(second, server_.url());
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 10000);
        QCOMPARE(QString::fromUtf8(outcomeOf(second)), kRefused);
        QCOMPARE(first.state(), QProcess::Running);
        letGo(first);
    }

    void aKilledCopyDoesNotBlockTheNextStart()
    {
        QProcess crashed;
        start(crashed, server_.url());
        QTRY_VERIFY_WITH_TIMEOUT(crashed.canReadLine(), 10000);
        ::kill(pid_t(crashed.processId()), SIGKILL);
        QVERIFY(crashed.waitForFinished());

        QProcess next;
        start(next, server_.url());
        // The server answers from this process's event loop, so wait without blocking it.
        QTRY_VERIFY_WITH_TIMEOUT(next.canReadLine(), 10000);
        QCOMPARE(outcomeOf(next), kLoaded);
        letGo(next);
    }

    void ofTwentySimultaneousStartsExactlyOneRuns()
    {
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int i = 0; i < 20; ++i) {
            copies.push_back(std::make_unique<QProcess>());
            start(*copies.back(), server_.url());
        }
        // Every copy has told its outcome; the one that runs holds its lock meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(copies.begin(), copies.end(), [](const auto& copy) { return copy->canReadLine(); }),
            60000);
        int loaded = 0, refused = 0;
        for (const auto& copy : copies) {
            const QByteArray outcome = outcomeOf(*copy);
            loaded += outcome == kLoaded;
            refused += QString::fromUtf8(outcome) == kRefused;
        }
        QCOMPARE(loaded, 1);
        QCOMPARE(refused, 19);
        for (const auto& copy : copies)
            letGo(*copy);
    }

    // A runtime folder that cannot hold the lock is no sign of another copy:
    // the lock moves to the temporary folder, never the working folder; and
    // where no folder can hold one, every copy runs.
    void whereverTheLockCanBeTheFirstCopyRunsAndOnlyIt_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<bool>("guarded");
        QTest::newRow("runtime folder usable") << "runtime" << true;
        QTest::newRow("runtime folder unset, its default not a folder")
            << "default runtime is a file" << true;
        QTest::newRow("runtime folder not a folder") << "runtime is a file" << true;
        QTest::newRow("no folder can hold a lock") << "nowhere" << false;
    }

    void whereverTheLockCanBeTheFirstCopyRunsAndOnlyIt()
    {
        QFETCH(QString, setUp);
        QFETCH(bool, guarded);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString working = scratch.filePath(QStringLiteral("working")),
                      notAFolder = scratch.filePath(QStringLiteral("file"));
        QVERIFY(QDir().mkpath(working));
        makeFile(notAFolder);
        Environment environment{QString(), scratch.filePath(QStringLiteral("temp"))};
        QVERIFY(QDir().mkpath(environment.temp));
        if (setUp == u"runtime") {
            environment.runtime = scratch.filePath(QStringLiteral("runtime"));
            QVERIFY(QDir().mkpath(environment.runtime));
            QVERIFY(QFile::setPermissions(environment.runtime,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        } else if (setUp == u"default runtime is a file") {
            // Where Qt looks when XDG_RUNTIME_DIR is unset, as when a sudo run left it behind.
            makeFile(environment.temp + QStringLiteral("/runtime-") +
                     QString::fromLocal8Bit(getpwuid(getuid())->pw_name));
        } else if (setUp == u"runtime is a file") {
            environment.runtime = notAFolder;
        } else {
            // Qt's default runtime folder lies in the temporary folder: neither can be made.
            environment.temp = notAFolder;
        }
        const QString lock = environment.lockPath();
        QVERIFY2(lock.startsWith((setUp == u"runtime" ? environment.runtime : environment.temp) + u'/'),
                 qPrintable(lock));

        QProcess first, second;
        for (QProcess* copy : {&first, &second}) {
            copy->setProcessEnvironment(environment.forCopies());
            copy->setWorkingDirectory(working);
        }
        start(first, server_.url());
        QTRY_VERIFY_WITH_TIMEOUT(first.canReadLine(), 10000);
        QCOMPARE(outcomeOf(first), kLoaded);
        QCOMPARE(QFileInfo::exists(lock), guarded);
        start(second, server_.url());
        QTRY_VERIFY_WITH_TIMEOUT(second.canReadLine(), 10000);
        QCOMPARE(QString::fromUtf8(outcomeOf(second)), guarded ? kRefused : QString::fromUtf8(kLoaded));
        letGo(first);
        letGo(second);
        QCOMPARE(QDir(working).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

private:
    testing_support::ScriptedServer server_;
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"

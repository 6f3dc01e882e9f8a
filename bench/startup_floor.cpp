// The least the program's start-up can cost: a bare Qt Widgets window of the
// same size with a tree and a list, the tree filled with the same category
// texts from the same page over the same loopback HTTP, and painted once filled
// and shown; ends with status 1 if that takes longer than the probes' deadline.
//   startup_floor <catalogue url>

#include "bench/painted_once_exposed.h"
#include "bench/probe_deadline.h"

#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(635, 467);
    auto* tree = new QTreeWidget(&window);
    tree->setGeometry(0, 64, 187, 399);
    tree->setHeaderHidden(true);
    auto* list = new QListWidget(&window);
    list->setGeometry(187, 64, 449, 399);
    window.show();
    bench::endUnlessDoneWithin(bench::kProbeDeadline, "the painted tree");

    std::unique_ptr<bench::PaintedOnceExposed> painted;
    QTimer::singleShot(0, &application, [&] {
        QNetworkAccessManager network;
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(application.arguments().value(1))));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray page = reply->readAll();
        const QByteArray marker = QByteArray::fromHex("C8A1BDCCB3CCC4BFC2BC"); // 取教程目录
        const qsizetype start = page.indexOf(marker) + marker.size();
        const QByteArray block = page.mid(start, page.indexOf(marker, start) - start);
        QStringDecoder decoder("GB18030");
        for (const QByteArray& line : block.split('\n'))
            tree->addTopLevelItem(
                new QTreeWidgetItem(QStringList(decoder.decode(line.chopped(line.endsWith('\r'))))));
        painted = std::make_unique<bench::PaintedOnceExposed>(window, [] { QCoreApplication::quit(); });
    });
    return application.exec();
}

// The least the program's start-up can cost: a bare Qt Widgets window of the
// same size with a tree and a list, the tree filled with the same category
// texts from the same page over the same loopback HTTP, and painted once filled;
// ends with status 1 if that takes longer than the probes' deadline.
//   startup_floor <catalogue url>

#include "bench/probe_deadline.h"

#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTimer>
#include <QTreeWidget>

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
        window.repaint();
        application.quit();
    });
    return application.exec();
}

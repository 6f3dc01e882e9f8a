#include "platform/widgets/qt_chinese_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

void installChineseQtTexts(QCoreApplication& application)
{
    // Found where Qt itself is installed, so a packaged program finds them the
    // same way. Without them Qt falls back to its English texts, which still work.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char16_t* catalogue : {u"qtbase_zh_CN", u"qtwebengine_zh_CN"}) {
        auto* translator = new QTranslator(&application);
        if (translator->load(QString::fromUtf16(catalogue), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace platform

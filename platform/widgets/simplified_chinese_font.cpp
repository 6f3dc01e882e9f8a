#include "platform/widgets/simplified_chinese_font.h"

#include <QApplication>
#include <QFont>

namespace platform {

QStringList simplifiedChineseFaces()
{
    return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
            QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei")};
}

QFont withSimplifiedChineseFallback(QFont font)
{
    QStringList families = font.families();
    if (families.isEmpty())
        families.append(font.family());
    for (const QString& face : simplifiedChineseFaces())
        if (!families.contains(face))
            families.append(face);
    font.setFamilies(families);
    return font;
}

void preferSimplifiedChineseLetterforms()
{
    QApplication::setFont(withSimplifiedChineseFallback(QApplication::font()));
}

} // namespace platform

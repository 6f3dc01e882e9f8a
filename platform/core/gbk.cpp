#include "platform/core/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

// GB18030 is a superset of GBK whose decoder reports invalid bytes instead of
// mapping or dropping them as the "GBK" codec does.
static constexpr char kCodec[] = "GB18030";

QString fromGbk(std::string_view bytes)
{
    QStringDecoder decoder(kCodec);
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::string toGbk(const QString& text)
{
    QStringEncoder encoder(kCodec);
    const QByteArray bytes = encoder.encode(text);
    return bytes.toStdString();
}

} // namespace platform

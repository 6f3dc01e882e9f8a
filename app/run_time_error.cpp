#include "app/run_time_error.h"

#include "catalogue/reader/text_array.h"
#include "platform/widgets/message_box.h"

namespace app {

QString describeRunTimeError(const catalogue::ElementAccessError& error)
{
    const QString kind = error.kind() == catalogue::ElementAccessError::Kind::IndexBelowOne
                             ? QStringLiteral("数组下标小于 1")
                             : QStringLiteral("数组下标超出成员数");
    return QStringLiteral("运行时错误：%1（下标 %2，成员数 %3）。")
        .arg(kind)
        .arg(error.index())
        .arg(error.count());
}

void runHandler(QWidget* owner, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const catalogue::ElementAccessError& error) {
        platform::showMessage(owner, describeRunTimeError(error), platform::Buttons::Ok,
                              QStringLiteral("运行时错误"));
    }
}

} // namespace app

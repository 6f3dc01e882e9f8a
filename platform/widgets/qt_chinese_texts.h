#pragma once

class QCoreApplication;

namespace platform {

// Makes the texts that Qt itself draws (the standard buttons of a message box,
// the web view's context menu) Simplified Chinese, whatever the user's locale:
// every text of the program's own is Chinese, and a box that asks in Chinese
// and answers in English reads as broken.
void installChineseQtTexts(QCoreApplication& application);

} // namespace platform

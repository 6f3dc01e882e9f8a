#pragma once

#include <QStringList>

class QFont;

namespace platform {

// Faces that draw Han characters in their Simplified Chinese forms, first
// those of the font packages the program depends on. A face like Noto Sans
// CJK holds the Japanese, Korean and Chinese forms of each character, and the
// desktop picks among them by the user's locale: outside a Chinese one, 言 and
// 这 take their Japanese shapes.
QStringList simplifiedChineseFaces();

// The font with those faces after its own, so every character its own face
// lacks comes from one of them rather than from the locale's choice.
QFont withSimplifiedChineseFallback(QFont font);

// Gives the desktop's font, as the platform theme set it, that fallback for
// every widget that draws in it: the boxes, the menu, the toolbar's caption.
void preferSimplifiedChineseLetterforms();

} // namespace platform

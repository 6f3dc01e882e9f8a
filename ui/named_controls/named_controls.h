#pragma once

// The main window's controls as whatever drives the window from outside meets
// them (the tests, the benchmarks): by the names they carry, which the design
// gives them, never through a member of the window. Both may link this; what
// only the tests need stays with them.

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QWidget>

namespace named_controls {

template <typename Control> Control* control(const QWidget& window, const char16_t* name)
{
    return window.findChild<Control*>(QString::fromUtf16(name));
}

inline QAbstractItemView* categoryTree(const QWidget& window)
{
    return control<QAbstractItemView>(window, u"树型框1");
}
inline QAbstractItemView* titleList(const QWidget& window)
{
    return control<QAbstractItemView>(window, u"超级列表框1");
}

inline QMenu* playMenu(const QWidget& window) { return control<QMenu>(window, u"播放"); }
inline QAction* playOnlineCommand(const QWidget& window) { return control<QAction>(window, u"在线播放"); }

inline int rowCount(const QAbstractItemView* view) { return view->model()->rowCount(); }

} // namespace named_controls

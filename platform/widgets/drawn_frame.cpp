#include "platform/widgets/drawn_frame.h"

#include "platform/widgets/compositor_frames.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// As the program's windows were designed: a fixed frame of 3 pixels and a
// caption of 20, taller only where the desktop's font needs it.
constexpr int kBorder = 3;
constexpr int kDesignedCaptionHeight = 20;

int captionHeight(const QWidget& window)
{
    return std::max(kDesignedCaptionHeight, window.fontMetrics().height() + 4);
}

// A pen one device pixel wide or more, on whole device pixels, so that the
// lines stay sharp on a screen at 125 or 150 %.
QPen sharpPen(const QWidget& widget, const QColor& colour)
{
    QPen pen(colour);
    pen.setCosmetic(true);
    pen.setWidthF(std::max(1.0, std::round(widget.devicePixelRatioF())));
    return pen;
}

class CaptionButton final : public QAbstractButton
{
public:
    enum class Glyph { Minimise, Close };

    CaptionButton(Glyph glyph, QWidget* parent) : QAbstractButton(parent), glyph_(glyph)
    {
        const bool close = glyph == Glyph::Close;
        setObjectName(close ? QStringLiteral("captionCloseButton") : QStringLiteral("captionMinimiseButton"));
        setAccessibleName(close ? QStringLiteral("关闭") : QStringLiteral("最小化"));
        setToolTip(accessibleName());
        // A click on the caption leaves the keyboard where it was.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const bool lit = underMouse() || isDown();
        QColor ink = palette().color(window()->isActiveWindow() ? QPalette::Active : QPalette::Inactive,
                                     QPalette::WindowText);
        if (lit) {
            const QColor face = glyph_ == Glyph::Close
                                    ? QColor(0xc4, 0x2b, 0x1c)
                                    : palette().color(QPalette::Window).darker(isDown() ? 130 : 115);
            painter.fillRect(rect(), face);
            if (glyph_ == Glyph::Close)
                ink = Qt::white;
        }
        painter.setPen(sharpPen(*this, ink));
        // The glyph in a square of half the button's height, centred on whole pixels.
        const int side = std::max(6, height() / 2) & ~1;
        const QRect glyph(QPoint((width() - side) / 2, (height() - side) / 2), QSize(side, side));
        if (glyph_ == Glyph::Close) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawLine(QLineF(glyph.topLeft(), glyph.bottomRight() + QPointF(1, 1)));
            painter.drawLine(
                QLineF(QPointF(glyph.right() + 1, glyph.top()), QPointF(glyph.left(), glyph.bottom() + 1)));
        } else {
            painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
        }
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
            update();
        return QAbstractButton::event(event);
    }

private:
    Glyph glyph_;
};

// Lies over the window's edges, above its contents: it paints the border and
// the caption and clips what of the contents reaches past the client area (a
// design may place a control a pixel past it, as a frame of the desktop's
// would hide it). Its mask leaves the client area to the window.
class DrawnFrame final : public QWidget
{
public:
    DrawnFrame(QWidget& window, CaptionButtons buttons) : QWidget(&window)
    {
        setObjectName(QStringLiteral("drawnFrame"));
        setFocusPolicy(Qt::NoFocus);
        close_ = new CaptionButton(CaptionButton::Glyph::Close, this);
        connect(close_, &QAbstractButton::clicked, &window, &QWidget::close);
        if (buttons == CaptionButtons::MinimiseAndClose) {
            minimise_ = new CaptionButton(CaptionButton::Glyph::Minimise, this);
            connect(minimise_, &QAbstractButton::clicked, &window, &QWidget::showMinimized);
        }
        window.installEventFilter(this);
        fitWindow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
            fitWindow();
            break;
        case QEvent::Show:
            // Above the contents made since, as the window comes on screen.
            raise();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override
    {
        const QWidget& window = *parentWidget();
        const bool active = window.isActiveWindow();
        const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
        const QColor face = palette().color(group, QPalette::Window).darker(active ? 112 : 104);

        QPainter painter(this);
        painter.fillRect(rect(), face);
        painter.setPen(sharpPen(*this, palette().color(group, QPalette::Mid)));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

        const QRect bar = caption();
        const int iconSide = std::min(16, bar.height());
        const QRect iconPlace(bar.left() + 2, bar.top() + (bar.height() - iconSide) / 2, iconSide, iconSide);
        window.windowIcon().paint(&painter, iconPlace);

        const int textLeft = iconPlace.right() + 6;
        const int textRight = (minimise_ != nullptr ? minimise_ : close_)->x() - 4;
        const QRect textPlace(textLeft, bar.top(), std::max(0, textRight - textLeft), bar.height());
        painter.setPen(palette().color(group, QPalette::WindowText));
        painter.drawText(textPlace, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(title(), Qt::ElideRight, textPlace.width()));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // The compositor moves the window, as it would by a frame of its own.
        if (event->button() == Qt::LeftButton && caption().contains(event->position().toPoint()) &&
            window()->windowHandle() != nullptr)
            window()->windowHandle()->startSystemMove();
    }

private:
    // As the platform titles a window that has no title of its own.
    QString title() const
    {
        const QString own = parentWidget()->windowTitle();
        return own.isEmpty() ? QGuiApplication::applicationDisplayName() : own.trimmed();
    }

    QRect caption() const
    {
        const QWidget& window = *parentWidget();
        return QRect(kBorder, kBorder, window.width() - 2 * kBorder, window.contentsRect().top() - kBorder);
    }

    void fitWindow()
    {
        QWidget& window = *parentWidget();
        window.setContentsMargins(kBorder, kBorder + captionHeight(window), kBorder, kBorder);
        setGeometry(window.rect());
        setMask(QRegion(rect()).subtracted(window.contentsRect()));
        const QRect bar = caption();
        const QSize button(bar.height() + bar.height() / 2, bar.height());
        close_->setGeometry(QRect(QPoint(bar.right() + 1 - button.width(), bar.top()), button));
        if (minimise_ != nullptr)
            minimise_->setGeometry(close_->geometry().translated(-button.width(), 0));
        update();
    }

    CaptionButton* close_ = nullptr;
    CaptionButton* minimise_ = nullptr;
};

// Whether Qt, not the desktop, would frame this program's windows: on
// Wayland, where the compositor leaves the frames to the program.
bool qtFramesWindows()
{
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland")) &&
           !compositorFramesWindows();
}

} // namespace

void drawOwnFrame(QWidget& window, CaptionButtons buttons)
{
    if (!qtFramesWindows())
        return;
    // The hints of the desktop's caption go: with them Qt would keep its own
    // frame whatever else the flags say.
    constexpr Qt::WindowFlags kCaptionHints = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                              Qt::WindowCloseButtonHint;
    window.setWindowFlags((window.windowFlags() & ~kCaptionHints) | Qt::FramelessWindowHint);
    new DrawnFrame(window, buttons);
}

} // namespace platform

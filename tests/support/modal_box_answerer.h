#pragma once

// Answers the real message boxes that come up modally, as a user would: by
// clicking one of the buttons shown. Remembers what each box showed.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace testing_support {

struct SeenBox
{
    QString text;
    QString title;
    QStringList buttons; // the texts of the buttons, in the order the box lays them out
    bool hasIcon = false;
};

class ModalBoxAnswerer
{
public:
    // How a button is pressed: clicked in-process unless the test presses it
    // another way, which says false while it cannot yet (tried again at the next poll).
    using Presser = std::function<bool(QAbstractButton&)>;

    explicit ModalBoxAnswerer(QMessageBox::StandardButton press, Presser presser = clickInProcess)
        : press(press), presser_(std::move(presser))
    {
        polling_.setInterval(20);
        QObject::connect(&polling_, &QTimer::timeout, [this] { answerOpenBox(); });
        polling_.start();
    }

    QMessageBox::StandardButton press;
    QList<SeenBox> seen;

    static bool clickInProcess(QAbstractButton& button)
    {
        button.click();
        return true;
    }

private:
    void answerOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || (box == answered_ && !sincePress_.hasExpired(1000)))
            return;
        if (box != seenBox_) {
            seenBox_ = box;
            seen.append(shownIn(*box));
        }
        // The standard button asked for, or the only one there is.
        QAbstractButton* pressed = box->button(press);
        if (pressed == nullptr && box->buttons().size() == 1)
            pressed = box->buttons().first();
        // A press that went astray (a click the compositor dropped) is made
        // again once the box has stayed a second.
        if (pressed == nullptr || presser_(*pressed)) {
            answered_ = box;
            sincePress_.start();
        }
    }

    static SeenBox shownIn(const QMessageBox& box)
    {
        SeenBox shown{box.text(),
                      box.windowTitle(),
                      {},
                      box.icon() != QMessageBox::NoIcon || !box.iconPixmap().isNull()};
        QList<QAbstractButton*> buttons = box.buttons();
        std::sort(buttons.begin(), buttons.end(),
                  [](const QAbstractButton* a, const QAbstractButton* b) { return a->x() < b->x(); });
        for (const QAbstractButton* button : buttons)
            shown.buttons.append(button->text());
        return shown;
    }

    Presser presser_;
    QTimer polling_;
    QPointer<QMessageBox> seenBox_;
    QPointer<QMessageBox> answered_;
    QElapsedTimer sincePress_;
};

} // namespace testing_support

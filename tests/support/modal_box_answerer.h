#pragma once

// Answers the real message boxes that come up modally, as a user would: by
// clicking one of the buttons shown. Remembers what each box showed.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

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
    explicit ModalBoxAnswerer(QMessageBox::StandardButton press) : press(press)
    {
        polling_.setInterval(20);
        QObject::connect(&polling_, &QTimer::timeout, [this] { answerOpenBox(); });
        polling_.start();
    }

    QMessageBox::StandardButton press;
    QList<SeenBox> seen;

private:
    void answerOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == answered_)
            return;
        answered_ = box;
        SeenBox shown{box->text(),
                      box->windowTitle(),
                      {},
                      box->icon() != QMessageBox::NoIcon || !box->iconPixmap().isNull()};
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(),
                  [](const QAbstractButton* a, const QAbstractButton* b) { return a->x() < b->x(); });
        for (const QAbstractButton* button : buttons)
            shown.buttons.append(button->text());
        seen.append(shown);
        // The standard button asked for, or the only one there is.
        QAbstractButton* pressed = box->button(press);
        if (pressed == nullptr && buttons.size() == 1)
            pressed = buttons.first();
        if (pressed != nullptr)
            pressed->click();
    }

    QTimer polling_;
    QPointer<QMessageBox> answered_;
};

} // namespace testing_support

#pragma once

// A fresh main window, shown and exposed, for every test function.

#include "ui/main_window/main_window.h"

#include <QtTest>

namespace testing_support {

class MainWindowFixture : public QObject
{
    Q_OBJECT

protected slots:
    void init()
    {
        window_ = std::make_unique<ui::MainWindow>(state_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

protected:
    app::ProgramState state_;
    std::unique_ptr<ui::MainWindow> window_;
};

} // namespace testing_support

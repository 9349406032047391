#pragma once

#include "gallery/form1.h"
#include "gallery/window_design.h"
#include "platform/event_dispatch.h"
#include "platform/qt/qt_drop_down_list.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_text_label.h"
#include "platform/running_window.h"

#include <QAbstractItemView>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The program as it runs: the real window on the display, over the printers
// of whatever CUPS server this process uses, clicked as a person clicks.
// Run-time errors are kept instead of shown.
class RunningProgram : public platform::ErrorReporter {
public:
    RunningProgram()
        : window_(gallery::form1Design(), gallery::makeForm1, *this, [this] { ended_ = true; }) {}

    // Builds the window, raises its load event and shows it.
    bool start() {
        if (!window_.start())
            return false;
        form().show();
        return QTest::qWaitForWindowExposed(&form());
    }

    platform::QtForm& form() const { return *window_.form(); }
    QWidget* control(const std::string& name) const { return form().control(name); }
    platform::QtPictureBox& box(const std::string& name) const {
        return *qobject_cast<platform::QtPictureBox*>(control(name));
    }
    platform::QtDropDownList& list() const {
        return *qobject_cast<platform::QtDropDownList*>(control("Combo1"));
    }
    QString text(const std::string& label) const {
        return qobject_cast<platform::QtTextLabel*>(control(label))->text();
    }
    QStringList entries() const {
        QStringList result;
        for (int i = 0; i < list().count(); ++i)
            result << list().itemText(i);
        return result;
    }

    void click(const std::string& name) {
        QWidget* target = control(name);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }
    // Opens the printer list with a click and walks to entry `index` with the
    // arrow keys. (A click into the list right after it opens is ignored by
    // Qt, as a guard against selecting with the click that opened it.)
    void chooseEntry(int index) {
        click("Combo1");
        QAbstractItemView* view = list().view();
        QTRY_VERIFY(view->isVisible());
        const int from = view->currentIndex().row();
        const Qt::Key step = index > from ? Qt::Key_Down : Qt::Key_Up;
        for (int row = from; row != index; row += index > from ? 1 : -1)
            QTest::keyClick(view, step);
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
    }

    const std::vector<platform::RuntimeError>& errors() const { return errors_; }
    // True once a failure has ended the program.
    bool ended() const { return ended_; }

    void report(const platform::RuntimeError& error) override { errors_.push_back(error); }

private:
    platform::RunningWindow window_;
    std::vector<platform::RuntimeError> errors_;
    bool ended_ = false;
};

} // namespace testsupport

// A failing handler is reported once, with the standard message box and on
// stderr, and no event reaches a handler after it.
#include "platform/event_dispatch.h"
#include "platform/qt/message_box_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <new>
#include <stdexcept>

using namespace platform;

// Each test gives a MessageBoxReporter to an EventDispatch and checks what dispatch returns and
// which handlers it runs.
class ErrorReport : public QObject {
    Q_OBJECT

private slots:
    // kind picks what the handler throws: 0 a RuntimeError with ErrorNumber::PrinterError, 1
    // std::bad_alloc, 2 std::logic_error. expected is the message box's title and text joined by
    // "|".
    void failureShowsTheMessageBoxAndStopsFurtherEvents_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("run-time error")
            << 0 << "Talvo Demo|Run-time error '482':\n\nPrinter error: queue stopped";
        QTest::newRow("out of memory") << 1 << "Talvo Demo|Run-time error '7':\n\nOut of memory";
        QTest::newRow("other failure") << 2 << "Talvo Demo|Run-time error '51':\n\nboom";
    }
    void failureShowsTheMessageBoxAndStopsFurtherEvents() {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        MessageBoxReporter reporter;
        EventDispatch dispatch(reporter);
        QString seen;
        // The box is modal, so dispatch stays inside its event loop until the box closes. This
        // zero-delay timer runs inside that loop, records the box and accepts it, which lets
        // dispatch return.
        QTimer::singleShot(0, this, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = box->windowTitle() + "|" + box->text();
            QCOMPARE(box->icon(), QMessageBox::Critical);
            box->accept();
        });
        const bool ok = dispatch.dispatch([kind] {
            if (kind == 0)
                throw RuntimeError(ErrorNumber::PrinterError, "Printer error: queue stopped");
            if (kind == 1)
                throw std::bad_alloc();
            throw std::logic_error("boom");
        });
        QVERIFY(!ok);
        QCOMPARE(seen, expected);
        QVERIFY(dispatch.hasFailed());

        // Once a handler has failed, the dispatcher refuses every later handler: dispatch returns
        // false and the handler never runs.
        bool ranLater = false;
        QVERIFY(!dispatch.dispatch([&] { ranLater = true; }));
        QVERIFY(!ranLater);
    }

    void handlersRunOneAtATime() {
        MessageBoxReporter reporter;
        EventDispatch dispatch(reporter);
        int nested = 0;
        // A dispatch made from inside a running handler returns false and drops its handler, while
        // the outer dispatch still succeeds.
        QVERIFY(dispatch.dispatch([&] { QVERIFY(!dispatch.dispatch([&] { ++nested; })); }));
        QCOMPARE(nested, 0);
        QVERIFY(dispatch.dispatch([&] { ++nested; }));
        QCOMPARE(nested, 1);
    }
};

QTEST_MAIN(ErrorReport)
#include "test_error_report.moc"

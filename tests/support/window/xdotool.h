#pragma once

#include <QProcess>
#include <QStringList>
#include <QTest>

namespace testsupport {

// What xdotool writes, run with `arguments`; `ok` whether it succeeded.
inline QString xdotoolOutput(const QStringList& arguments, bool* ok = nullptr) {
    QProcess process;
    process.start("xdotool", arguments);
    const bool ended = process.waitForFinished();
    if (ok)
        *ok = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

// Runs xdotool, as a person's mouse and keys on the display; a failure fails
// the test. Its output.
inline QString xdotool(const QStringList& arguments) {
    bool ok = false;
    const QString output = xdotoolOutput(arguments, &ok);
    QTest::qVerify(ok, "xdotool", qPrintable(arguments.join(' ')), __FILE__, __LINE__);
    return output;
}

// Visible top-level windows captioned "Talvo Demo", by X window id.
inline QStringList talvoWindows() {
    return xdotoolOutput({"search", "--onlyvisible", "--name", "^Talvo Demo$"})
        .split('\n', Qt::SkipEmptyParts);
}

} // namespace testsupport

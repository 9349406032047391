#pragma once

#include "gallery/form1.h"
#include "gallery/window_design.h"
#include "platform/fake/fake_printer_services.h"
#include "platform/fake/fake_profile.h"
#include "platform/fake/fake_window.h"
#include "platform/runtime_error.h"
#include "tests/support/recorder/call_recorder.h"

#include <QByteArrayList>
#include <QStringList>

#include <string>
#include <vector>

// A profile value of null stands for no default-printer entry at all.
inline const QByteArray kAbsent;

// Form1 over the fake window, printers and profile, with every operation recorded.
struct PrintingFixture {
    testsupport::CallRecorder recorder;
    platform::fake::FakeWindow window{gallery::form1Design()};
    platform::fake::FakePrinterServices printers;
    platform::fake::FakeProfile profile;
    gallery::Form1 form{window, printers, profile};

    platform::fake::FakeDropDownList& list() { return window.fakeDropDownList("Combo1"); }

    void setProfile(const QByteArray& value) {
        if (value.isNull())
            profile.removeDevice();
        else
            profile.setDevice(value.toStdString());
    }
    void install(const QByteArrayList& deviceNames) {
        for (const QByteArray& name : deviceNames)
            printers.addPrinter(name.toStdString());
    }
    // The list as the start-up would leave it, with entry `current` chosen.
    void listEntries(const QByteArrayList& entries, int current) {
        for (const QByteArray& entry : entries)
            list().AddEntry(entry.toStdString());
        list().choose(static_cast<std::int16_t>(current));
        recorder.clear();
    }
};

// The number of the run-time error that `action` raises, 0 when it raises none.
template <typename Action> int errorNumberOf(Action&& action) {
    try {
        action();
    } catch (const platform::RuntimeError& error) {
        return static_cast<int>(error.number());
    }
    return 0;
}

inline QStringList qStrings(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    return list;
}

inline QByteArrayList byteStrings(const std::vector<std::string>& texts) {
    QByteArrayList list;
    for (const std::string& text : texts)
        list << QByteArray::fromStdString(text);
    return list;
}

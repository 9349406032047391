/*
 * Builds a window from the gallery design, wires a Form1 to fake printers and a fake profile, and
 * reads controls back by name. Members initialise in declaration order, so the window and both
 * fakes exist before form is constructed from references to them. box, text and list cast a named
 * control to its concrete Qt type. state() uses them to copy every value that selection and
 * start-up write into one State, so two runs can be compared with a single ==.
 */
#pragma once

#include "gallery/form1.h"
#include "gallery/window_design.h"
#include "platform/fake/fake_printer_services.h"
#include "platform/fake/fake_profile.h"
#include "platform/qt/qt_drop_down_list.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_text_label.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <string>

// The real window with fake printers and profile, and a snapshot of what the
// selection and the start-up change.
struct GalleryFixture {
    platform::QtForm window{gallery::form1Design()};
    platform::fake::FakePrinterServices printers;
    platform::fake::FakeProfile profile;
    // Must stay after window, printers and profile, because form is built from references to them
    // and is destroyed first.
    gallery::Form1 form{window, printers, profile};

    platform::QtPictureBox& box(const std::string& name) {
        return *qobject_cast<platform::QtPictureBox*>(window.control(name));
    }
    QString text(const std::string& label) {
        return qobject_cast<platform::QtTextLabel*>(window.control(label))->text();
    }
    platform::QtDropDownList& list() {
        return *qobject_cast<platform::QtDropDownList*>(window.control("Combo1"));
    }

    struct State {
        std::array<int, 4> marks;
        std::array<int, 4> styles;
        // The stored picture each thumbnail and Picture_print hold.
        std::array<std::string, 5> pictures;
        QStringList texts; // Label3, Label4, Label2
        QStringList entries;
        int currentEntry;

        // The defaulted comparison checks every field, so any changed mark, style, picture name,
        // text, list entry or current index makes two states differ.
        bool operator==(const State&) const = default;
    };

    State state() {
        State s{};
        for (int k = 0; k < 4; ++k) {
            auto& thumbnail = box("Picture" + std::to_string(k + 1));
            s.marks[k] = thumbnail.selectionMark();
            s.styles[k] = thumbnail.thumbnailStyle();
            s.pictures[k] = thumbnail.heldPicture().name();
        }
        s.pictures[4] = box("Picture_print").heldPicture().name();
        s.texts = {text("Label3"), text("Label4"), text("Label2")};
        for (int i = 0; i < list().count(); ++i)
            s.entries << list().itemText(i);
        s.currentEntry = list().currentIndex();
        return s;
    }
};

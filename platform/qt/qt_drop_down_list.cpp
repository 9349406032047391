#include "platform/qt/qt_drop_down_list.h"

#include "platform/call_observer.h"
#include "platform/runtime_error.h"

#include <QApplication>
#include <QByteArray>
#include <QProxyStyle>
#include <QStringDecoder>

#include <cstdint>
#include <limits>
#include <utility>

namespace platform {
namespace {

// The application's style, except that the list of entries opens below the
// field; Fusion lays it over the field with the current entry on the field.
class ListBelowFieldStyle : public QProxyStyle {
public:
    ListBelowFieldStyle() : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Each entry keeps the bytes it was added with: device names need not be
// UTF-8, and the text shown cannot give them back.
constexpr int kEntryBytesRole = Qt::UserRole;

// The bytes as text, with a replacement character for each byte that is not
// UTF-8, a sequence cut short at the end included, and a leading byte-order
// mark kept as the character it encodes.
QString shownText(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace

QtDropDownList::QtDropDownList(std::string name, QWidget* parent)
    : QComboBox(parent), name_(std::move(name)) {
    setObjectName(QString::fromStdString(name_));
    setEditable(false);
    setInsertPolicy(QComboBox::InsertAtBottom);
    auto* style = new ListBelowFieldStyle;
    style->setParent(this);
    setStyle(style);
}

void QtDropDownList::AddEntry(const std::string& text) {
    announceCall("AddEntry", name_, text);
    if (count() >= std::numeric_limits<std::int16_t>::max())
        platform::raise(ErrorNumber::Overflow);
    // QComboBox makes the first entry added current; here an entry becomes
    // current only when it is made so.
    const int current = currentIndex();
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    addItem(shownText(bytes), bytes);
    if (currentIndex() != current)
        setCurrentIndex(current);
}

std::int16_t QtDropDownList::EntryCount() const {
    announceCall("EntryCount", name_);
    return static_cast<std::int16_t>(count());
}

std::int16_t QtDropDownList::GetCurrentIndex() const {
    announceCall("GetCurrentIndex", name_);
    return static_cast<std::int16_t>(currentIndex());
}

void QtDropDownList::SetCurrentIndex(std::int16_t index) {
    announceCall("SetCurrentIndex", name_, std::to_string(index));
    if (index < -1 || index >= count())
        platform::raise(ErrorNumber::InvalidPropertyValue);
    setCurrentIndex(index);
}

std::string QtDropDownList::EntryText(std::int16_t index) const {
    announceCall("EntryText", name_, std::to_string(index));
    if (index == -1)
        return {};
    if (index < -1 || index >= count())
        platform::raise(ErrorNumber::InvalidArrayIndex);
    const QByteArray bytes = itemData(index, kEntryBytesRole).toByteArray();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace platform

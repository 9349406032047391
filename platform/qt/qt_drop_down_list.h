#pragma once

#include "platform/window_services.h"

#include <QComboBox>

#include <string>

namespace platform {

// A drop-down list without typing or sorting, indexed in 16 bits. Its list
// opens below the field; each entry gives back the very bytes it was added with.
class QtDropDownList : public QComboBox, public DropDownList {
    Q_OBJECT
public:
    QtDropDownList(std::string name, QWidget* parent);

    void AddEntry(const std::string& text) override;
    std::int16_t EntryCount() const override;
    std::int16_t GetCurrentIndex() const override;
    void SetCurrentIndex(std::int16_t index) override;
    std::string EntryText(std::int16_t index) const override;

private:
    std::string name_;
};

} // namespace platform

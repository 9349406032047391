#pragma once

#include <QByteArray>

#include <map>
#include <optional>
#include <string>

namespace testsupport {

// Environment variables changed for a while: each goes back to what it was
// before its first change when the object goes.
class EnvironmentScope {
public:
    EnvironmentScope() = default;
    ~EnvironmentScope();
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

    void set(const char* name, const QByteArray& value);
    void unset(const char* name);

private:
    void remember(const char* name);

    std::map<std::string, std::optional<QByteArray>> saved_;
};

} // namespace testsupport

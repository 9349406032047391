/*
 * Each set or unset first records the variable's earlier state once, and the destructor replays
 * those records, so a variable changed twice still goes back to its value before the first change,
 * or is unset if it was absent.
 */
#include "tests/support/environment_scope.h"

#include <QtGlobal>

namespace testsupport {

EnvironmentScope::~EnvironmentScope() {
    for (const auto& [name, value] : saved_) {
        if (value)
            qputenv(name.c_str(), *value);
        else
            qunsetenv(name.c_str());
    }
}

void EnvironmentScope::set(const char* name, const QByteArray& value) {
    remember(name);
    qputenv(name, value);
}

void EnvironmentScope::unset(const char* name) {
    remember(name);
    qunsetenv(name);
}

void EnvironmentScope::remember(const char* name) {
    // Only the first call for a name records anything, since a later one would save the scope's
    // own value.
    if (!saved_.contains(name))
        saved_[name] =
            qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

} // namespace testsupport

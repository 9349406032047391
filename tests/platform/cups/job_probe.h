#pragma once

#include <QString>

// The value of a keyword attribute of the last job on `queue`, empty when the
// job has none.
QString lastJobAttribute(const QString& queue, const char* name);

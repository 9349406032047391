/*
 * Carries a run-time error number with its description and formats the report shown to the user.
 * The raise overloads throw such errors, taking the standard description when none is given.
 */
#include "platform/runtime_error.h"

namespace platform {

// The description becomes what(), which description() returns.
RuntimeError::RuntimeError(ErrorNumber number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

std::string RuntimeError::reportText() const {
    // For InvalidPicture this yields "Run-time error '481':", a blank line, then "Invalid
    // picture".
    return "Run-time error '" + std::to_string(static_cast<int>(number_)) + "':\n\n" +
           description();
}

std::string standardDescription(ErrorNumber number) {
    switch (number) {
    case ErrorNumber::InvalidProcedureCall:
        return "Invalid procedure call or argument";
    case ErrorNumber::Overflow:
        return "Overflow";
    case ErrorNumber::OutOfMemory:
        return "Out of memory";
    case ErrorNumber::DivisionByZero:
        return "Division by zero";
    case ErrorNumber::InternalError:
        return "Internal error";
    case ErrorNumber::ObjectNotSet:
        return "Object variable or With block variable not set";
    case ErrorNumber::InvalidPropertyValue:
        return "Invalid property value";
    case ErrorNumber::InvalidArrayIndex:
        return "Invalid property array index";
    case ErrorNumber::InvalidPicture:
        return "Invalid picture";
    case ErrorNumber::PrinterError:
        return "Printer error";
    }
    // Reached for any value outside the listed cases, which an enum class can still hold.
    return "Application-defined or object-defined error";
}

void raise(ErrorNumber number) {
    throw RuntimeError(number, standardDescription(number));
}

void raise(ErrorNumber number, const std::string& description) {
    throw RuntimeError(number, description);
}

} // namespace platform

#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The classic run-time error numbers that the program can raise.
enum class ErrorNumber : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    DivisionByZero = 11,
    InternalError = 51,
    ObjectNotSet = 91,
    InvalidPropertyValue = 380,
    InvalidArrayIndex = 381,
    InvalidPicture = 481,
    PrinterError = 482,
};

// The one failure of the program: raised by the platform layer, never caught by
// a handler, reported once where the event was dispatched.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorNumber number, const std::string& description);

    ErrorNumber number() const { return number_; }
    std::string description() const { return what(); }
    // "Run-time error 'N':" followed by the description.
    std::string reportText() const;

private:
    ErrorNumber number_;
};

// The standard description of a number, for errors that need no detail.
std::string standardDescription(ErrorNumber number);
[[noreturn]] void raise(ErrorNumber number);
[[noreturn]] void raise(ErrorNumber number, const std::string& description);

} // namespace platform

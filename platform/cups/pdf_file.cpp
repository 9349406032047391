/*
 * Builds a PDF in one growing byte array. The constructor starts it with the header. reserve()
 * hands out object numbers from 1 with an unwritten offset. write() and writeStream() append an
 * object and record the byte where it starts. finish() appends the cross-reference table and
 * trailer from those offsets. Objects may be written in any order after being reserved, and
 * finish() comes last because it moves the bytes out.
 */
#include "platform/cups/pdf_file.h"

#include "platform/runtime_error.h"

#include <algorithm>

namespace platform::cups {
namespace {

// The version, and a comment of high bytes that marks the file as binary.
constexpr char kHeader[] = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";

} // namespace

PdfFile::PdfFile() : bytes_(kHeader) {}

int PdfFile::reserve() {
    // The number returned is the size after the push, so the first reserve gives 1, matching the
    // offset kept at index n - 1.
    offsets_.push_back(-1);
    return static_cast<int>(offsets_.size());
}

void PdfFile::begin(int object) {
    // at() throws for a number never reserved, such as 0; the recorded offset is where "n 0 obj"
    // starts, which the table in finish() points at.
    offsets_.at(object - 1) = bytes_.size();
    bytes_ += QByteArray::number(object) + " 0 obj\n";
}

void PdfFile::write(int object, const QByteArray& body) {
    begin(object);
    bytes_ += body + "\nendobj\n";
}

void PdfFile::writeStream(int object, const QByteArray& dictionary, const QByteArray& data) {
    begin(object);
    // The length is counted in bytes of `data`, so 120 bytes give " /Length 120".
    bytes_ += "<<" + dictionary + " /Length " + QByteArray::number(data.size()) + ">>\nstream\n";
    bytes_ += data;
    bytes_ += "\nendstream\nendobj\n";
}

QByteArray PdfFile::finish(int catalog, int info) {
    if (std::ranges::find(offsets_, -1) != offsets_.end())
        raise(ErrorNumber::InternalError, "A PDF object was reserved but never written");
    const qsizetype table = bytes_.size();
    // One more than the objects, since entry 0 is the free entry written next; with 3 objects
    // /Size is 4.
    const QByteArray count = QByteArray::number(offsets_.size() + 1);
    bytes_ += "xref\n0 " + count + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets_)
        bytes_ += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    bytes_ += "trailer\n<</Size " + count + " /Root " + reference(catalog) + " /Info " +
              reference(info) + ">>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    // The bytes are moved out, so nothing is meant to be written after finish().
    return std::move(bytes_);
}

QByteArray PdfFile::reference(int object) {
    return QByteArray::number(object) + " 0 R";
}

QByteArray PdfFile::number(double value) {
    // Trimming traces: 1.5 gives "1.5000" then "1.5"; 2.0 gives "2.0000", "2." then "2"; -0.00001
    // gives "-0.0000", "-0." and "-0", which becomes "0".
    QByteArray text = QByteArray::number(value, 'f', 4);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

} // namespace platform::cups

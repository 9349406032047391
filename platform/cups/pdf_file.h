#pragma once

#include <QByteArray>

#include <vector>

namespace platform::cups {

// A PDF file built in memory object by object. Objects are numbered from 1 as
// they are reserved, so that one can name another before either is written;
// finish() adds the cross-reference table and the trailer.
class PdfFile {
public:
    PdfFile();

    int reserve();
    void write(int object, const QByteArray& body);
    // `dictionary` holds the stream's entries but its /Length, which is added.
    void writeStream(int object, const QByteArray& dictionary, const QByteArray& data);
    // Every reserved object must have been written.
    QByteArray finish(int catalog, int info);

    static QByteArray reference(int object);
    // A PDF real: fixed point, no exponent, no trailing zeros.
    static QByteArray number(double value);

private:
    void begin(int object);

    QByteArray bytes_;
    std::vector<qsizetype> offsets_; // of object n at n - 1; -1 until written
};

} // namespace platform::cups

#pragma once

#include <QRectF>
#include <QTest>

#include <cmath>

// Each edge of `actual` within a point of the same edge of `expected`; both in
// points, as pdfprobe::markedArea gives them.
inline void verifyNear(const QRectF& actual, const QRectF& expected) {
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
    QVERIFY2(near(actual.left(), expected.left()) && near(actual.top(), expected.top()) &&
                 near(actual.right(), expected.right()) && near(actual.bottom(), expected.bottom()),
             qPrintable(QStringLiteral("marked %1,%2 to %3,%4 pt")
                            .arg(actual.left())
                            .arg(actual.top())
                            .arg(actual.right())
                            .arg(actual.bottom())));
}

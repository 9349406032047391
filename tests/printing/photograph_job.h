#pragma once

#include <QByteArray>
#include <QImage>

namespace testsupport {

// Photograph `number` (1 to 4) as the program stores it for printing.
QImage storedPhotograph(int number);

// Checks, with QtTest, that a job is one page holding one Flate image of
// 1240 × 1600 pixels identical to stored photograph `number`.
void verifyLosslessPhotographPage(const QByteArray& pdf, int number);

} // namespace testsupport

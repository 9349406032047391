#pragma once

#include "tests/support/private_cups.h"

#include <QString>

#include <set>

// Saves every job a queue of a private CUPS server has completed as a PDF file
// of its own: print-1.pdf, print-2.pdf, ... in a folder, numbered on from the
// highest number already there, so that no earlier print is ever overwritten.
class JobCollector {
public:
    JobCollector(const testsupport::PrivateCups& cups, QString queue, QString folder);

    // Saves the jobs completed since the last call. Throws std::runtime_error
    // when the server cannot be asked or a file cannot be written; the jobs
    // not saved are tried again on the next call.
    void collect();

private:
    void save(int job);

    const testsupport::PrivateCups& cups_;
    QString queue_;
    QString folder_;
    int lastNumber_ = 0;
    std::set<int> done_;
};

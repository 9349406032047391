/*
 * Saves the completed jobs of one queue on a private CUPS server as numbered PDF files. The
 * constructor creates the folder and starts numbering after the highest print-N.pdf already there.
 * Each collect asks the server for the queue's ended jobs and saves the completed ones not yet in
 * done_. It then marks every ended job as done, so each job is handled at most once. Failures
 * throw std::runtime_error.
 */
#include "tools/pdf_printer/job_collector.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cups/cups.h>

#include <stdexcept>
#include <vector>

namespace {

[[noreturn]] void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

// Matches numbers from 1 to 999,999,999, with no leading zero and at most nine digits, so toInt
// cannot overflow. Names such as print-0.pdf or print-007.pdf are ignored.
const QRegularExpression kPrintName(QStringLiteral("^print-([1-9][0-9]{0,8})\\.pdf$"));

int highestPrintNumber(const QString& folder) {
    int highest = 0;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        const QRegularExpressionMatch match = kPrintName.match(name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    return highest;
}

// The jobs of `queue` that have ended; completed ones in `completed`.
std::vector<int> endedJobs(const QString& queue, std::vector<int>& completed) {
    cups_job_t* jobs = nullptr;
    // CUPS_WHICHJOBS_COMPLETED lists jobs in any finished state, not only completed ones, so the
    // state is checked below.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0,
                                   CUPS_WHICHJOBS_COMPLETED);
    if (count < 0)
        fail(QStringLiteral("Cannot list the jobs of %1: %2").arg(queue, cupsLastErrorString()));
    std::vector<int> ended;
    for (int i = 0; i < count; ++i) {
        ended.push_back(jobs[i].id);
        if (jobs[i].state == IPP_JSTATE_COMPLETED)
            completed.push_back(jobs[i].id);
    }
    cupsFreeJobs(count, jobs);
    return ended;
}

} // namespace

JobCollector::JobCollector(const testsupport::PrivateCups& cups, QString queue, QString folder)
    : cups_(cups), queue_(std::move(queue)), folder_(std::move(folder)) {
    if (!QDir().mkpath(folder_))
        fail("Cannot make " + folder_);
    lastNumber_ = highestPrintNumber(folder_);
}

void JobCollector::collect() {
    std::vector<int> completed;
    const std::vector<int> ended = endedJobs(queue_, completed);
    // A save that throws leaves its job out of done_, so the next call tries that job again.
    for (const int job : completed) {
        if (!done_.contains(job))
            save(job);
    }
    // Cancelled and aborted jobs printed nothing.
    done_.insert(ended.begin(), ended.end());
}

void JobCollector::save(int job) {
    QFile document(cups_.documentPath(job));
    if (!document.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read job %1: %2").arg(job).arg(document.errorString()));
    const QByteArray pdf = document.readAll();

    // NewOnly: a file that appeared meanwhile is passed over, never replaced.
    for (;;) {
        // For example, with print-1.pdf present lastNumber_ is 1, and the first try is
        // print-2.pdf.
        QFile print(QDir(folder_).filePath(QStringLiteral("print-%1.pdf").arg(lastNumber_ + 1)));
        if (print.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (print.write(pdf) != pdf.size() || !print.flush()) {
                // The partial file is removed so that a later try can use its number again.
                print.remove();
                fail("Cannot write " + print.fileName() + ": " + print.errorString());
            }
            ++lastNumber_;
            done_.insert(job);
            return;
        }
        // The open failed for a reason other than an existing file, so trying higher numbers would
        // not help.
        if (!print.exists())
            fail("Cannot write " + print.fileName() + ": " + print.errorString());
        // The number was taken in the meantime, so the loop moves on to the next one.
        ++lastNumber_;
    }
}

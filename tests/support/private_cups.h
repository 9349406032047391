#pragma once

#include "tests/support/environment_scope.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <string>

namespace testsupport {

// A CUPS server of our own: cupsd on a free port of 127.0.0.1 with its
// configuration, spool, logs and queues in a folder of its own, a temporary one
// unless one is given. The server keeps each job's document. While the object
// lives, this process and every child it starts use that server: CUPS_SERVER
// names it, HOME and CUPS_SERVERROOT point into the folder so that no
// lpoptions of the machine or the user apply, and PRINTER and LPDEST are unset.
// Queues print to files through a filter that keeps the document as it gets
// it: as sent, or as CUPS's own filters made it where the queue's PPD asks
// for them. Every failure of a step throws std::runtime_error.
class PrivateCups {
public:
    // `folder` is made when missing; empty means a temporary folder, removed
    // with the object.
    explicit PrivateCups(const QString& folder = {});
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // "localhost:PORT", as CUPS_SERVER holds it.
    QString server() const;
    // The folder that holds everything of the server.
    QString directory() const { return path_; }

    // Starts cupsd and waits until it answers; its queues survive a restart.
    void start();
    // Stops cupsd by its process id and waits for it to end.
    void stop();
    bool isRunning() const;
    qint64 processId() const;

    // A queue of the PPD `ppd` from scripts/cups, printing to its output file;
    // each @WORD@ that `words` names is replaced by its value, @PASSTHRU@ by
    // the pass-through filter unless `words` names it.
    void addQueue(const QString& name, const QString& ppd = QStringLiteral("passthru.ppd"),
                  const std::map<QString, QString>& words = {});
    // A class of `members`, enabled and accepting jobs.
    void addClass(const QString& name, const QStringList& members);
    void removeQueue(const QString& name);
    void setDefault(const QString& name);
    // Stopped queues take jobs and hold them (cupsdisable).
    void stopQueue(const QString& name);
    // Rejecting queues refuse new jobs (cupsreject).
    void rejectJobs(const QString& name);

    // The file the queue prints to; it exists once a job has been printed.
    QString outputPath(const QString& name) const;
    QByteArray output(const QString& name) const;
    // The document of job `id` as the server received it, kept after the job.
    QString documentPath(int id) const;
    // Jobs of any state that the server knows for the queue.
    int jobCount(const QString& name) const;
    // Waits until no job is pending, held or printing; false when some still are
    // after a generous bound.
    bool waitForJobs() const;

private:
    void writeConfiguration();
    void runTool(const QString& tool, const QStringList& arguments) const;

    std::optional<QTemporaryDir> temporary_;
    QString path_;
    int port_ = 0;
    QProcess cupsd_;
    QString filterPath_;
    // Variables as they were before, restored when the server goes.
    EnvironmentScope environment_;
};

} // namespace testsupport

/*
 * Runs a private cupsd for tests. The constructor prepares the folder, writes cupsd.conf,
 * cups-files.conf and the pass-through filter, points the environment and libcups at the chosen
 * port, and starts the server. start() launches cupsd in the foreground with those files and polls
 * the port until it accepts a connection; stop() terminates it and kills it past a bound. Queue
 * and class changes go through the CUPS command-line tools run by runTool, which throws on any
 * failure. Job counts and waits query the server through libcups on the default connection.
 */
#include "tests/support/private_cups.h"
#include "tests/support/free_port.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace testsupport {
namespace {

// Bounds for waiting on the server; generous, they only stop a hung run.
constexpr int kStartBoundMs = 30'000;
constexpr int kJobsBoundMs = 60'000;
constexpr int kToolBoundMs = 60'000;
// This is the pause between polls; it also sets the connect timeout in answers() to ten times
// this, 100 ms.
constexpr int kPollMs = 10;

[[noreturn]] void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

QString findTool(const QString& name) {
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin", "/usr/bin"});
    if (path.isEmpty())
        fail(name + " is not installed");
    return path;
}

void writeFile(const QString& path, const QByteArray& content,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) < 0)
        fail("Cannot write " + path);
    file.close();
    file.setPermissions(permissions);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("Cannot read " + path);
    return file.readAll();
}

bool answers(int port) {
    // This makes one unencrypted, blocking connection attempt to the loopback port with a 100 ms
    // timeout. Success only shows that the port accepts, and the connection is closed at once.
    http_t* http = httpConnect2("127.0.0.1", port, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1,
                                kPollMs * 10, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

} // namespace

PrivateCups::PrivateCups(const QString& folder) {
    if (folder.isEmpty()) {
        // The temporary folder is held in temporary_, so it is removed when the object goes.
        temporary_.emplace();
        if (!temporary_->isValid())
            fail("Cannot make a temporary folder");
        path_ = temporary_->path();
    } else {
        path_ = QDir(folder).absolutePath();
        if (!QDir().mkpath(path_))
            fail("Cannot make " + path_);
    }
    // cupsd runs filters as user lp, which must reach the filter in here.
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                     QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                     QFile::ExeOther);
    // The port has to be chosen before writeConfiguration, which writes it into cupsd.conf.
    port_ = freePort();
    writeConfiguration();

    // Everything this process and its children ask of CUPS goes to this server,
    // untouched by any lpoptions file of the machine or the user.
    environment_.set("CUPS_SERVER", server().toUtf8());
    environment_.set("CUPS_SERVERROOT", path_.toUtf8());
    environment_.set("HOME", path_.toUtf8());
    environment_.unset("PRINTER");
    environment_.unset("LPDEST");
    // The environment reaches child processes, but libcups in this process is pointed at the
    // server directly; the destructor resets it with nullptr.
    cupsSetServer(server().toUtf8().constData());
    start();
}

PrivateCups::~PrivateCups() {
    try {
        stop();
    } catch (const std::exception&) {
        // cupsd is killed with its QProcess.
    }
    cupsSetServer(nullptr);
}

QString PrivateCups::server() const {
    return QStringLiteral("localhost:%1").arg(port_);
}

void PrivateCups::writeConfiguration() {
    const QDir dir(path_);
    // Every folder that cups-files.conf names has to exist before cupsd starts; out holds the file
    // each queue prints to.
    for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log", "out"}) {
        if (!dir.mkpath(sub))
            fail("Cannot make " + dir.filePath(sub));
    }

    // cupsd listens on loopback only, and every location and operation is allowed without
    // authentication. PreserveJobFiles keeps the spool documents that documentPath points to.
    writeFile(dir.filePath("cupsd.conf"), QStringLiteral("Listen 127.0.0.1:%1\n"
                                                         "Browsing No\n"
                                                         "DefaultAuthType None\n"
                                                         "WebInterface No\n"
                                                         "LogLevel info\n"
                                                         "PreserveJobFiles Yes\n"
                                                         "<Location />\n"
                                                         "  Order allow,deny\n"
                                                         "  Allow all\n"
                                                         "</Location>\n"
                                                         "<Policy default>\n"
                                                         "  <Limit All>\n"
                                                         "    Order allow,deny\n"
                                                         "    Allow all\n"
                                                         "  </Limit>\n"
                                                         "</Policy>\n")
                                              .arg(port_)
                                              .toUtf8());
    writeFile(dir.filePath("cups-files.conf"), QStringLiteral("ServerRoot %1\n"
                                                              "RequestRoot %1/spool\n"
                                                              "TempDir %1/spool/tmp\n"
                                                              "CacheDir %1/cache\n"
                                                              "StateDir %1/state\n"
                                                              "AccessLog %1/log/access_log\n"
                                                              "ErrorLog %1/log/error_log\n"
                                                              "PageLog %1/log/page_log\n"
                                                              "FileDevice Yes\n")
                                                   .arg(dir.path())
                                                   .toUtf8());

    filterPath_ = dir.filePath("passthru");
    // The filter is copied into the folder with execute bits for group and others as well, because
    // it runs under an account other than its owner.
    writeFile(filterPath_, readFile(QStringLiteral(TALVO_CUPS_SCRIPTS_DIR "/passthru")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

void PrivateCups::start() {
    // Calling start while cupsd is still running does nothing.
    if (isRunning())
        return;
    const QDir dir(path_);
    cupsd_.setProgram(findTool("cupsd"));
    // -f keeps cupsd in the foreground, so the QProcess tracks cupsd's own process; -c and -s name
    // the two configuration files.
    cupsd_.setArguments(
        {"-f", "-c", dir.filePath("cupsd.conf"), "-s", dir.filePath("cups-files.conf")});
    // Both streams append to one file, so output from earlier runs in the same folder is kept.
    cupsd_.setStandardOutputFile(dir.filePath("log/cupsd.out"), QIODevice::Append);
    cupsd_.setStandardErrorFile(dir.filePath("log/cupsd.out"), QIODevice::Append);
    // A test that aborts runs no destructor; cupsd must not outlive it. In a
    // group of its own, a Ctrl-C at the terminal does not reach it: it is
    // stopped by its process id alone.
    cupsd_.setChildProcessModifier([] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::setpgid(0, 0);
    });
    cupsd_.start();
    if (!cupsd_.waitForStarted())
        fail("cupsd does not start: " + cupsd_.errorString());

    const QDeadlineTimer deadline(kStartBoundMs);
    // The port is polled every kPollMs. If cupsd exits or 30 s pass first, it is stopped and start
    // throws, pointing at the log folder.
    while (!answers(port_)) {
        if (!isRunning() || deadline.hasExpired()) {
            stop();
            fail("cupsd does not answer on " + server() + "; see " + dir.filePath("log"));
        }
        QThread::msleep(kPollMs);
    }
}

void PrivateCups::stop() {
    if (!isRunning())
        return;
    cupsd_.terminate(); // SIGTERM to its process id: cupsd saves its queues and ends
    // kStartBoundMs also bounds the shutdown. Past it, cupsd gets SIGKILL, followed by a wait with
    // QProcess's default bound.
    if (!cupsd_.waitForFinished(kStartBoundMs)) {
        cupsd_.kill();
        cupsd_.waitForFinished();
    }
}

bool PrivateCups::isRunning() const {
    return cupsd_.state() != QProcess::NotRunning;
}

qint64 PrivateCups::processId() const {
    return cupsd_.processId();
}

void PrivateCups::runTool(const QString& tool, const QStringList& arguments) const {
    QProcess process;
    process.start(findTool(tool), arguments);
    // A timeout, a crash or a nonzero exit code all throw, and the tool's standard error goes into
    // the message.
    if (!process.waitForFinished(kToolBoundMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        fail(tool + ' ' + arguments.join(' ') +
             " failed: " + QString::fromLocal8Bit(process.readAllStandardError()));
    }
}

void PrivateCups::addQueue(const QString& name, const QString& ppd,
                           const std::map<QString, QString>& words) {
    // The @WORD@ entries are replaced before @PASSTHRU@, so an entry named PASSTHRU wins. For
    // example, words {{"X", "1"}} turns every @X@ into 1.
    QByteArray text = readFile(QStringLiteral(TALVO_CUPS_SCRIPTS_DIR "/") + ppd);
    for (const auto& [word, value] : words)
        text.replace('@' + word.toUtf8() + '@', value.toUtf8());
    text.replace("@PASSTHRU@", filterPath_.toUtf8());
    const QString ppdPath = QDir(path_).filePath(name + ".ppd");
    writeFile(ppdPath, text);
    // -E enables the queue and lets it accept jobs. The device is the queue's file in out, so
    // queue lp1 prints to out/lp1.out.
    runTool("lpadmin", {"-p", name, "-E", "-v", "file://" + outputPath(name), "-P", ppdPath});
}

void PrivateCups::addClass(const QString& name, const QStringList& members) {
    // Each member is added to the class by its own lpadmin call; the first such call creates the
    // class.
    for (const QString& member : members)
        runTool("lpadmin", {"-p", member, "-c", name});
    runTool("cupsenable", {name});
    runTool("cupsaccept", {name});
}

void PrivateCups::removeQueue(const QString& name) {
    runTool("lpadmin", {"-x", name});
}

void PrivateCups::setDefault(const QString& name) {
    runTool("lpadmin", {"-d", name});
}

void PrivateCups::stopQueue(const QString& name) {
    runTool("cupsdisable", {name});
}

void PrivateCups::rejectJobs(const QString& name) {
    runTool("cupsreject", {name});
}

QString PrivateCups::outputPath(const QString& name) const {
    return QDir(path_).filePath("out/" + name + ".out");
}

QByteArray PrivateCups::output(const QString& name) const {
    QFile file(outputPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PrivateCups::documentPath(int id) const {
    // The job id is padded to five digits, so job 42 gives spool/d00042-001, the first document of
    // that job.
    return QDir(path_).filePath(QStringLiteral("spool/d%1-001").arg(id, 5, 10, QLatin1Char('0')));
}

int PrivateCups::jobCount(const QString& name) const {
    // Counted from the list of all jobs, which still names a removed queue.
    cups_job_t* jobs = nullptr;
    // CUPS_HTTP_DEFAULT uses the server set by cupsSetServer; a negative count means the request
    // failed.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    if (count < 0)
        fail(QStringLiteral("Cannot list the jobs: ") + cupsLastErrorString());
    const QByteArray queue = name.toUtf8();
    int matching = 0;
    for (int i = 0; i < count; ++i)
        matching += queue == jobs[i].dest;
    cupsFreeJobs(count, jobs);
    return matching;
}

bool PrivateCups::waitForJobs() const {
    const QDeadlineTimer deadline(kJobsBoundMs);
    while (!deadline.hasExpired()) {
        cups_job_t* jobs = nullptr;
        // Only active jobs are requested. A failed request gives a negative count, which is not 0,
        // so polling goes on until the bound.
        const int active =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(active, jobs);
        if (active == 0)
            return true;
        QThread::msleep(kPollMs);
    }
    return false;
}

} // namespace testsupport

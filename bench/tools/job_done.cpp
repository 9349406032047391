// Runs a command that leads to a print job on QUEUE and measures the
// milliseconds from its start until that job has completed. Prints "MS JOB-ID";
// fails when the job ends in any other state.
#include "spawned.h"

#include <cups/cups.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPoll = std::chrono::milliseconds(2);
// Generous; it only stops a run whose job never comes.
constexpr auto kBound = std::chrono::minutes(2);

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "talvo-bench-job-done: %s\n", what);
    std::exit(1);
}

struct Job {
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// The newest job on the queue, of any state; id 0 when there is none.
Job newestJob(const char* queue) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
    if (count < 0)
        fail(cupsLastErrorString());
    Job newest;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id > newest.id)
            newest = {jobs[i].id, jobs[i].state};
    }
    cupsFreeJobs(count, jobs);
    return newest;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: talvo-bench-job-done QUEUE COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const char* queue = argv[1];
    const int before = newestJob(queue).id;

    const Clock::time_point start = Clock::now();
    if (!endedWell(spawnOrExit(argv + 2)))
        fail("the command failed");
    Job job;
    while ((job = newestJob(queue)).id == before || job.state < IPP_JSTATE_CANCELED) {
        if (Clock::now() - start > kBound)
            fail("no job completed");
        std::this_thread::sleep_for(kPoll);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (job.state != IPP_JSTATE_COMPLETED)
        fail("the job did not complete");
    std::printf("%.1f %d\n", ms, job.id);
}

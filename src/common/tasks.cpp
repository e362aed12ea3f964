/*
 * Runs work at once on the caller's thread or, when asynchronous, on one new thread for each task
 * once `wait` is called.
 */
#include "common/tasks.h"

#include <future>
#include <pthread.h>
#include <sched.h>
#include <utility>

namespace threading {

void tasks::add(std::shared_ptr<task> in_task)
{
    if (m_async)
        m_pending.push_back(std::move(in_task));
    else
        in_task->execute();
}

void tasks::wait()
{
    std::vector<std::future<void>> threads;
    // The list is emptied before anything runs, so the object can take a new batch even after an
    // error.
    for (const auto& work : std::exchange(m_pending, {}))
        threads.push_back(std::async(std::launch::async, thread_function, work));
    // Errors surface in the order of adding. If `get` throws, destroying the remaining futures
    // still waits for their threads, as std::async futures do.
    for (auto& thread : threads)
        thread.get();
}

void tasks::thread_function(const std::shared_ptr<task>& work)
{
    // A refusal to raise the priority is no reason not to do the work.
    int policy = 0;
    sched_param parameters{};
    if (pthread_getschedparam(pthread_self(), &policy, &parameters) == 0) {
        parameters.sched_priority = sched_get_priority_max(policy);
        pthread_setschedparam(pthread_self(), policy, &parameters);
    }
    work->execute();
}

} // namespace threading

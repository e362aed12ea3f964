#pragma once

#include <memory>
#include <vector>

namespace threading {

// A piece of work. It may run on another thread, so it must not touch the engine.
class task {
public:
    virtual ~task() = default;
    virtual void execute() = 0;
};

// Runs each task as it is added or, when asynchronous, gathers them and runs them side by side in `wait`.
class tasks {
public:
    explicit tasks(bool async)
        : m_async(async)
    {
    }

    void add(std::shared_ptr<task> in_task);

    // Returns when every task has ended, and then passes on the first error that any of them threw.
    void wait();

private:
    static void thread_function(const std::shared_ptr<task>& work);

    std::vector<std::shared_ptr<task>> m_pending;
    bool m_async;
};

} // namespace threading

#include "platform/task.h"

#include "platform/log.h"
#include "platform/text.h"

namespace morvane {

void TaskRunner::launch(Task<> task) {
    auto running = std::make_unique<Running>(std::move(task));
    running->task.handle_.promise().wait = &running->wait;
    running->wait.next = running->task.handle_;
    if (resume(*running)) running_.push_back(std::move(running));
}

void TaskRunner::step() {
    // A task may launch others, which join the end of the list and wait for the next frame.
    const std::size_t waiting = running_.size();
    for (std::size_t i = 0; i < waiting; ++i)
        if (running_[i]->wait.over() && !resume(*running_[i])) running_[i].reset();
    std::erase(running_, nullptr);
}

bool TaskRunner::resume(Running& running) {
    std::exchange(running.wait, {}).next.resume();
    if (!running.task.handle_.done()) return true;
    try {
        running.task.await_resume();
    } catch (const std::exception& error) {
        log_.write(formatted("A task failed: {0}", error.what()));
    }
    return false;
}

} // namespace morvane

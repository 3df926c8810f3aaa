// Work that spans frames, written as coroutines. A task runs on the main thread until it has to wait, and
// its scene looks once a frame whether it can go on. Destroying the scene destroys its tasks where they wait.
//
//     Task<> Board::fetch() {
//         const Rows rows = co_await backend.find(query);   // a Future<Rows>, or another Task
//         show(rows);
//     }
//     launch(fetch());
//
// A coroutine outlives its caller, so it takes its arguments by value and is never a capturing lambda.
#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace morvane {

class Log;

namespace tasking {

/// Where a chain of tasks that await one another stands still, and what it waits for.
struct Wait {
    std::coroutine_handle<> next;
    std::function<bool()> over;
};

/// A value or the exception in its place.
template <class T>
struct Outcome {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    std::optional<Value> value;
    std::exception_ptr error;

    T take() {
        if (error) std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>) return std::move(*value);
    }
};

template <class T>
struct Returns : Outcome<T> {
    void return_value(T result) { this->value = std::move(result); }
};

template <>
struct Returns<void> : Outcome<void> {
    void return_void() {}
};

} // namespace tasking

/// A coroutine. It starts when it is launched or awaited; its exception goes to whoever awaits it.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type : tasking::Returns<T> {
        struct BackToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle task) noexcept { return task.promise().caller; }
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        BackToCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        tasking::Wait* wait = nullptr;
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Caller>
    Handle await_suspend(std::coroutine_handle<Caller> caller) {
        handle_.promise().caller = caller;
        handle_.promise().wait = caller.promise().wait;
        return handle_;
    }
    T await_resume() { return handle_.promise().take(); }

private:
    friend class TaskRunner;
    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// `co_await Until(test)` goes on in the first later frame in which the test holds.
class Until : public std::suspend_always {
public:
    explicit Until(std::function<bool()> over) : over_(std::move(over)) {}

    template <class Caller>
    void await_suspend(std::coroutine_handle<Caller> caller) {
        *caller.promise().wait = {caller, std::move(over_)};
    }

private:
    std::function<bool()> over_;
};

inline Until nextFrame() {
    return Until([] { return true; });
}

/// An answer that comes from outside the game. Copies share one answer: the giver keeps one and settles it,
/// once and from any thread, and one task awaits another.
template <class T = void>
class Future {
public:
    void resolve(typename tasking::Outcome<T>::Value value = {}) const {
        shared_->outcome.value = std::move(value);
        shared_->settled = true;
    }
    void reject(const std::exception_ptr& error) const {
        shared_->outcome.error = error;
        shared_->settled = true;
    }
    bool settled() const { return shared_->settled; }

    bool await_ready() const { return false; }
    template <class Caller>
    void await_suspend(std::coroutine_handle<Caller> caller) const {
        *caller.promise().wait = {caller, [shared = shared_] { return shared->settled.load(); }};
    }
    T await_resume() const { return shared_->outcome.take(); }

private:
    struct Shared {
        tasking::Outcome<T> outcome;
        std::atomic<bool> settled = false;
    };

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

/// Owns the running tasks of a scene. An exception that ends a task is written to the log.
class TaskRunner {
public:
    explicit TaskRunner(Log& log) : log_(log) {}

    /// Runs the task at once, up to its first wait.
    void launch(Task<> task);
    /// Continues each task whose wait is over.
    void step();
    bool idle() const { return running_.empty(); }

private:
    struct Running {
        explicit Running(Task<> started) : task(std::move(started)) {}

        Task<> task;
        tasking::Wait wait;
    };

    /// False when the task has ended.
    bool resume(Running& running);

    Log& log_;
    std::vector<std::unique_ptr<Running>> running_;
};

} // namespace morvane

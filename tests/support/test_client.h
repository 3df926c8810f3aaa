// Another player: the services' client on a device of its own, without a game. Any number can run beside a
// TestGame, each on a thread of its own if need be.
//
//     TestClient rival(service);
//     rival.saveRecord({{"userName", "对手"}, {"Lv", 30}, {"Day", 500}});
//     const BackendRows rows = rival.await(rival.services().backend.find(Query("UPData")));
#pragma once

#include "platform/scene.h"
#include "platform/services.h"
#include "support/test_service.h"
#include "support/test_transport.h"

namespace morvane {

class TestClient {
public:
    /// Signs in as a new guest.
    explicit TestClient(TestService& service);

    /// Steps until the answer is there, and gives it or throws its error.
    template <class T>
    T await(const Future<T>& answer) {
        for (int steps = 0; !answer.settled(); ++steps) {
            if (steps > 60 * 60) throw std::logic_error("No answer has come in a minute of play");
            scene_.step();
        }
        return answer.await_resume();
    }

    /// Steps until the task has ended. Its failure goes to the log.
    void run(Task<> task) {
        for (scene_.tasks().launch(std::move(task)); !scene_.tasks().idle();) scene_.step();
    }
    /// The same for a task with a result, which it drops.
    template <class T>
    void run(Task<T> task) {
        run(dropped(std::move(task)));
    }

    /// Writes these keys of the player's public record, and gives the row's object id.
    std::string saveRecord(decltype(BackendRow::fields) fields);
    Services& services() const { return *engine_.services; }

    ManualClock clock;
    MemoryLog log;
    TestTransport transport;
    std::string userId;

private:
    template <class T>
    static Task<> dropped(Task<T> task) {
        co_await task;
    }

    ScriptedRandom random_;
    FileSystem files_;
    TemporaryFolder folder_;
    Engine engine_{{clock, random_, log, files_, folder_.path()}};
    Scene scene_{engine_};
};

} // namespace morvane

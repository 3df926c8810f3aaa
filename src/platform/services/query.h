// A question to the cloud backend about one class:
//
//     const Query oldest = Query("UPData").whereNotEqual("Lv", -1).descending("Day").limit(50);
#pragma once

#include "platform/services/backend_row.h"

#include <string>
#include <vector>

namespace morvane {

struct Query {
    enum class Test { equal, notEqual, less };
    struct Filter {
        std::string key;
        Test test;
        FieldValue value;
    };
    struct Ordering {
        std::string key;
        bool descending;
    };

    explicit Query(std::string ofClass) : className(std::move(ofClass)) {}

    Query& whereEqual(std::string key, FieldValue value);
    Query& whereNotEqual(std::string key, FieldValue value);
    Query& whereLess(std::string key, FieldValue value);
    /// Each ordering breaks the ties of those before it, and rows that lack its key come last. Without any,
    /// rows come in the order in which they were made.
    Query& descending(std::string key);
    Query& ascending(std::string key);
    /// At most 1000.
    Query& limit(int rows);

    std::string className;
    std::vector<Filter> filters;
    std::vector<Ordering> orderings;
    int maxRows = 100;
};

} // namespace morvane

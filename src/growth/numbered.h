// The screens number the entries of a table from 1.
#pragma once

#include <iterator>

namespace morvane {

/// Null when the table has no entry of this number.
template <class Table>
constexpr auto* entryNumbered(const Table& table, int number) {
    return number >= 1 && number <= std::ssize(table) ? std::data(table) + (number - 1) : nullptr;
}

/// `entry` is one of the table's own.
template <class Table, class Entry>
constexpr int numberOf(const Table& table, const Entry& entry) {
    return static_cast<int>(&entry - std::data(table)) + 1;
}

} // namespace morvane

// Ways into a table. Areas, tiers, levels and the like are numbered from 1; cells and slots count from 0.
#pragma once

#include "platform/masked.h"
#include "platform/widgets.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace morvane {

/// The entry with this number, from 1. It throws when there is none.
template <class Table>
constexpr auto& nth(Table& table, Long number) {
    return table.at(static_cast<std::size_t>(number - 1));
}

/// The number, from 1, of one of the table's own entries.
template <class Table, class Entry>
constexpr int numberOf(const Table& table, const Entry& entry) {
    return static_cast<int>(&entry - std::data(table)) + 1;
}

// Each of these four gives null when the table has no such entry.

template <class Table>
constexpr auto* entryAt(Table& table, Long index) {
    return index >= 0 && index < std::ssize(table) ? std::data(table) + index : nullptr;
}

template <class Table>
constexpr auto* entryNumbered(Table& table, Long number) {
    return entryAt(table, number - 1);
}

/// The first entry whose `key` is `value`.
template <class Table, class Key, class Value>
constexpr auto* findBy(const Table& table, Key key, const Value& value) {
    const auto found = std::ranges::find(table, value, key);
    return found == std::end(table) ? nullptr : &*found;
}

/// The entry behind a display text, which is how the save holds things.
template <class Table>
const typename Table::value_type* findNamed(const Table& table, const MaskedString& text) {
    for (const auto& entry : table)
        if (text == entry.name) return &entry;
    return nullptr;
}

/// A row for each entry.
template <class Table, class RowOf>
std::vector<Row> rowsOf(const Table& table, RowOf rowOf) {
    std::vector<Row> rows;
    rows.reserve(std::size(table));
    for (const auto& entry : table) rows.push_back(std::invoke(rowOf, entry));
    return rows;
}

} // namespace morvane

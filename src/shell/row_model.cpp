/*
 * Holds a copy of a widget's rows and brings it up to date in steps that the views can follow: cut
 * the tail, rewrite what differs, append the rest.
 */
#include "shell/row_model.h"

#include "shell/markup.h"

namespace morvane {

void RowModel::follow(const List& list) {
    const std::vector<Row>& rows = list.rows();
    // Cutting comes first, so that each row left has a counterpart to compare with.
    keepFirst(rows.size());
    for (int i = 0; i < rowCount(); ++i) {
        if (rows_[i] == rows[i]) continue;
        rows_[i] = rows[i];
        emit dataChanged(index(i), index(i));
    }
    while (rows_.size() < rows.size()) append(rows[rows_.size()]);
}

void RowModel::follow(const TextLog& log) {
    // A new generation drops all the entries held; within the same one, those held are not
    // compared and just the later ones are added.
    if (std::exchange(generation_, log.generation()) != log.generation()) keepFirst(0);
    while (rows_.size() < log.entries().size()) append({.title = log.entries()[rows_.size()]});
}

QVariant RowModel::data(const QModelIndex& index, int /*role*/) const {
    const Row& row = rows_.at(index.row());
    return QVariantMap{{"title", toMarkup(row.title)},
                       {"detail", toMarkup(row.detail)},
                       {"note", toMarkup(row.note)},
                       {"sprite", QString::fromStdString(row.sprite)},
                       {"figure", QString::fromStdString(row.figure)},
                       {"style", QString::fromStdString(row.style)},
                       {"argument", row.argument},
                       {"value", row.value},
                       {"enabled", row.enabled},
                       {"marked", row.marked}};
}

void RowModel::keepFirst(std::size_t count) {
    if (count >= rows_.size()) return;
    // Qt counts the last row in: keeping 3 of 5 removes rows 3 to 4.
    beginRemoveRows({}, static_cast<int>(count), rowCount() - 1);
    rows_.resize(count);
    endRemoveRows();
}

void RowModel::append(const Row& row) {
    beginInsertRows({}, rowCount(), rowCount());
    rows_.push_back(row);
    endInsertRows();
}

} // namespace morvane

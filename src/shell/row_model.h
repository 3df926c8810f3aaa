// Shows a List or a TextLog to QML's views. A delegate declares `required property var row` and reads the
// fields of a Row from it; an entry of a log is a row's title.
#pragma once

#include "platform/widgets.h"

#include <QAbstractListModel>

namespace morvane {

class RowModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    /// Each tells the views of just the rows that differ, so that they keep their place and their delegates.
    void follow(const List& list);
    void follow(const TextLog& log);

    int rowCount(const QModelIndex& /*parent*/ = {}) const override { return static_cast<int>(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

private:
    void keepFirst(std::size_t count);
    void append(const Row& row);

    std::vector<Row> rows_;
    std::uint32_t generation_ = 0;
};

} // namespace morvane

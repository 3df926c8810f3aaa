// The item behind the cells of a grid: a rounded box with a border, painted whole in the window's own
// pixels. Qt's software renderer draws a rounded Rectangle from nine cached tiles, and an enlarged screen
// scales them by a fraction, which leaves thin dark seams between the tiles, across every cell of a grid.
#pragma once

#include <QColor>
#include <QQuickItem>

namespace morvane {

class RoundedBox : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY looksChanged FINAL)
    Q_PROPERTY(QColor borderColor MEMBER borderColor_ NOTIFY looksChanged FINAL)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth_ NOTIFY looksChanged FINAL)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY looksChanged FINAL)

public:
    RoundedBox();

signals:
    void looksChanged();

private:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) override;

    QColor color_ = Qt::transparent;
    QColor borderColor_ = Qt::transparent;
    qreal borderWidth_ = 1;
    qreal radius_ = 0;
};

} // namespace morvane

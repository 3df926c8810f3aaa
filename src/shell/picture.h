// The item behind the Sprite control. A sprite is drawn from its SVG only when some of it reaches the screen,
// and then at exactly the size that it has there: neither the sizes that a layout passes through nor what is
// hidden or scrolled away cost anything.
#pragma once

#include <QQuickItem>

namespace morvane {

class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path MEMBER path_ NOTIFY pathChanged FINAL)
    /// Fill the whole item and cut off what is over, as a backdrop does.
    Q_PROPERTY(bool cover MEMBER cover_ NOTIFY coverChanged FINAL)

public:
    Picture();

signals:
    void pathChanged();
    void coverChanged();

private:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) override;

    QString path_;
    bool cover_ = false;
};

} // namespace morvane

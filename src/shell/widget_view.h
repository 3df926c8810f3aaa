// One widget as QML sees it. Each property signals only when its own value has changed.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace morvane {

// Declared rather than included: moc cannot read the C++20 library headers.
class RowModel;
class Widget;

class WidgetView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views come from Game.widget()")
    Q_PROPERTY(bool visible MEMBER visible_ NOTIFY visibleChanged FINAL)
    Q_PROPERTY(bool enabled MEMBER enabled_ NOTIFY enabledChanged FINAL)
    Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged FINAL)
    Q_PROPERTY(QString sprite MEMBER sprite_ NOTIFY spriteChanged FINAL)
    Q_PROPERTY(float value MEMBER value_ NOTIFY valueChanged FINAL)
    Q_PROPERTY(int count MEMBER count_ NOTIFY countChanged FINAL)
    Q_PROPERTY(QObject* rows READ rows CONSTANT FINAL)

public:
    WidgetView(Widget& widget, QObject* parent);

    /// Reads the widget again if it has changed.
    void sync();
    /// Hands what the player has typed to an input field.
    Q_INVOKABLE void type(const QString& text);

    QObject* rows();

signals:
    void visibleChanged();
    void enabledChanged();
    void textChanged();
    void spriteChanged();
    void valueChanged();
    void countChanged();

private:
    void read();
    template <class Value>
    void update(Value& field, const Value& value, void (WidgetView::*changed)());

    Widget& widget_;
    std::uint32_t revision_ = 0;
    RowModel& rows_; ///< A child of this object.
    bool visible_ = true;
    bool enabled_ = true;
    QString text_; ///< Markup, except for an input field.
    QString sprite_;
    float value_ = 0;
    int count_ = 0;
};

} // namespace morvane

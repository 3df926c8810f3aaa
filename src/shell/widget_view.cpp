/*
 * Mirrors a widget's state for QML. The revision tells whether there is anything to read, and
 * update then decides for each value whether to signal.
 */
#include "shell/widget_view.h"

#include "shell/markup.h"
#include "shell/row_model.h"

namespace morvane {

WidgetView::WidgetView(Widget& widget, QObject* parent)
    : QObject(parent), widget_(widget), rows_(*new RowModel(this)) {
    // The first read does not ask the revision, which may equal the initial 0.
    read();
}

void WidgetView::sync() {
    if (revision_ != widget_.revision()) read();
}

void WidgetView::type(const QString& text) {
    if (auto* field = dynamic_cast<InputField*>(&widget_)) field->set(text.toStdString());
    sync();
}

QObject* WidgetView::rows() {
    return &rows_;
}

void WidgetView::read() {
    // Noted before any signal goes out, so that a handler that calls sync does not repeat this
    // read.
    revision_ = widget_.revision();
    if (const auto* list = dynamic_cast<const List*>(&widget_)) rows_.follow(*list);
    if (const auto* log = dynamic_cast<const TextLog*>(&widget_)) rows_.follow(*log);

    const Widget::State& state = widget_.state();
    const bool typed = dynamic_cast<const InputField*>(&widget_);
    update(text_, typed ? QString::fromStdString(state.text) : toMarkup(state.text),
           &WidgetView::textChanged);
    update(sprite_, QString::fromStdString(state.sprite), &WidgetView::spriteChanged);
    update(value_, state.value, &WidgetView::valueChanged);
    // The rows must have followed the widget by now, as the count is theirs.
    update(count_, rows_.rowCount(), &WidgetView::countChanged);
    update(enabled_, state.enabled, &WidgetView::enabledChanged);
    update(visible_, state.visible, &WidgetView::visibleChanged);
}

template <class Value>
void WidgetView::update(Value& field, const Value& value, void (WidgetView::*changed)()) {
    // The value is stored before the signal, so handlers read the new one.
    if (field == value) return;
    field = value;
    emit(this->*changed)();
}

} // namespace morvane

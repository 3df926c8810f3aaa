/*
 * Lets QML reach the game's widgets and handlers through one object. attachTo() must run before
 * QML first uses the singleton, since create() only looks up what it stored on the engine. A tap
 * runs its handlers and then refreshes the views that widget() has handed out.
 */
#include "shell/bridge.h"

#include "scene/game.h"

namespace morvane {
namespace {

constexpr const char* bridgeProperty = "morvaneBridge";

} // namespace

Bridge* Bridge::create(QQmlEngine* qml, QJSEngine* /*scripts*/) {
    return qml->property(bridgeProperty).value<Bridge*>();
}

void Bridge::attachTo(QQmlEngine& qml) {
    // Otherwise the engine would own the singleton and delete it, though C++ holds it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    qml.setProperty(bridgeProperty, QVariant::fromValue(this));
}

WidgetView* Bridge::widget(const QString& name) {
    if (WidgetView* known = viewsByName_.value(name)) return known;
    Widget* widget = game_.engine().ui.widget(name.toStdString());
    // The blank view is kept under the name too, so an unknown name warns only once.
    if (!widget && !name.isEmpty()) qWarning() << "No widget is named" << name;
    static Label blank;
    auto* view = new WidgetView(widget ? *widget : blank, this);
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    viewsByName_.insert(name, view);
    views_.push_back(view);
    return view;
}

void Bridge::tap(const QVariant& action, int argument) {
    // A QML list can arrive as a QJSValue; a lone string becomes a list of one.
    const QVariant names = action.canConvert<QJSValue>() ? action.value<QJSValue>().toVariant() : action;
    for (const QString& name : names.toStringList())
        if (!name.isEmpty() && !game_.tap(name.toStdString(), argument))
            qWarning() << "No handler is named" << name;
    sync();
    emit tapped();
}

void Bridge::sync() {
    // A new row makes its delegate, which may add views while this runs.
    for (std::size_t i = 0; i < views_.size(); ++i) views_[i]->sync(); // NOLINT(modernize-loop-convert)
    emit synced();
}

} // namespace morvane

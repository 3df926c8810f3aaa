// The screens name the game's widgets and handlers in string literals; the two sets of names must agree.
#include "support/test_game.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <gmock/gmock.h>

#include <set>

namespace morvane {
namespace {

using Names = std::set<std::string>;

/// An array is known by its name without an index.
std::string withoutIndex(const std::string& name) {
    return name.substr(0, name.find('['));
}

Names namesInQml() {
    const QRegularExpression name(R"(["`]([A-Z]\w*(?:\.\w+)+)(?<!\.qml)["\[])");
    Names names;
    for (QDirIterator files(MORVANE_SOURCE_DIR "/ui", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        file.open(QFile::ReadOnly);
        for (const auto& match : name.globalMatch(QString::fromUtf8(file.readAll())))
            names.insert(match.captured(1).toStdString());
    }
    return names;
}

Names namesInGame() {
    TestGame game;
    Names names;
    for (const auto& [name, widget] : game.engine().ui.widgets()) names.insert(withoutIndex(name));
    for (const auto& [name, handler] : game.engine().ui.handlers()) names.insert(name);
    return names;
}

Names without(Names names, const Names& others) {
    std::erase_if(names, [&](const std::string& name) { return others.contains(name); });
    return names;
}

TEST(Bindings, EveryNameOnAScreenIsKnownToTheGame) {
    EXPECT_THAT(without(namesInQml(), namesInGame()), testing::IsEmpty());
}

TEST(Bindings, EveryWidgetAndHandlerIsOnSomeScreen) {
    Names unused = without(namesInGame(), namesInQml());
    // Every view gets these two, whether or not it needs both.
    std::erase_if(
        unused, [](const std::string& name) { return name.ends_with(".open") || name.ends_with(".close"); });
    for (const std::string& name : unused) ADD_FAILURE() << name;
}

} // namespace
} // namespace morvane

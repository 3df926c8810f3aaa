// One Qt application for every test of a program that opens windows, offscreen, with any warning from Qt or
// QML failing the test. It is linked into those programs whole, so that no test can run without it.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace morvane {
namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains("XDG_RUNTIME_DIR"))
        ADD_FAILURE() << message.toStdString();
}

class QtEnvironment final : public testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        qputenv("LC_ALL", "C.UTF-8");
        qInstallMessageHandler(failOnWarning);
        app_.emplace(argc_, &program_);
    }
    void TearDown() override { app_.reset(); }

private:
    std::string name_ = "morvane-tests";
    char* program_ = name_.data();
    int argc_ = 1;
    std::optional<QGuiApplication> app_;
};

[[maybe_unused]] const auto* const environment = testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
} // namespace morvane

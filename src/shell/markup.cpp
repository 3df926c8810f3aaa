#include "shell/markup.h"

#include "platform/rich_text.h"

#include <cmath>

namespace morvane {
namespace {

/// The luminance that gives a contrast of 4.5 to 1 on the theme's lightest card.
constexpr float leastLuminance = 0.3f;

float luminance(const QColor& color) {
    const auto linear = [](float channel) { return std::pow(channel, 2.2f); };
    return 0.2126f * linear(color.redF()) + 0.7152f * linear(color.greenF()) +
           0.0722f * linear(color.blueF());
}

/// Qt's sizes are steps around the label's own, which is 3. The texts mark critical hits with 75.
int fontStep(int size) {
    if (size >= 70) return 4;
    return size == 0 || size >= 50 ? 3 : 2;
}

QString escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
}

QString fontAttributes(const TextRun& run) {
    QString attributes;
    if (const QColor color(QString::fromStdString(run.colour)); color.isValid())
        attributes += QStringLiteral(" color=\"%1\"").arg(readable(color).name());
    if (const int step = fontStep(run.size); step != 3)
        attributes += QStringLiteral(" size=\"%1\"").arg(step);
    return attributes;
}

} // namespace

QString toMarkup(std::string_view rich) {
    QString markup;
    for (const TextRun& run : parseRichText(rich)) {
        const QString attributes = fontAttributes(run);
        const QString text = escaped(run.text);
        markup += attributes.isEmpty() ? text : "<font" + attributes + ">" + text + "</font>";
    }
    // Lines end in a newline, and the last one should not leave an empty line behind.
    if (markup.endsWith("<br>")) markup.chop(4);
    return markup;
}

QColor readable(const QColor& color) {
    QColor lifted = color;
    for (float lightness = color.lightnessF(); luminance(lifted) < leastLuminance;) {
        lightness = std::min(lightness + 0.02f, 1.0f);
        lifted = QColor::fromHslF(color.hslHueF(), color.hslSaturationF(), lightness);
    }
    return lifted.toRgb();
}

} // namespace morvane

#include "WindowMetrics.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

#include "AnsiText.h"

namespace WindowMetrics {

QFont Font(const QString& family, double points, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont BoardFont() {
    return Font(QStringLiteral("Times New Roman"), 15.75, false, true);
}

QColor ToQColor(ColourValue colour) {
    if ((colour & Colours::SystemColourFlag) != 0) {
        const QPalette palette = QApplication::palette();
        if (colour == Colours::GreyText) {
            return palette.color(QPalette::Disabled, QPalette::ButtonText);
        }
        return palette.color(QPalette::Active, QPalette::WindowText);
    }
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QString FromAnsi(const std::string& ansi) {
    return QString::fromStdString(AnsiText::ToUtf8(ansi));
}

} // namespace WindowMetrics

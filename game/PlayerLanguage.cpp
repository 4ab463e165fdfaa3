#include "PlayerLanguage.h"

#include <QCoreApplication>

#include "AnsiText.h"

QString InPlayerLanguage(const PlayerText& text) {
    if (*text.source == '\0') {
        return QString();
    }
    const QString pattern = QCoreApplication::translate(PlayerText::Context, text.source, nullptr,
                                                        text.count.value_or(-1));
    std::vector<std::string> values;
    values.reserve(text.values.size());
    for (const std::string& value : text.values) {
        values.push_back(AnsiText::ToUtf8(value));
    }
    return QString::fromStdString(PlayerText::Fill(pattern.toStdString(), values));
}

std::string InPlayerLanguageAnsi(const PlayerText& text) {
    return AnsiText::FromUtf8(InPlayerLanguage(text).toStdString()).value_or(text.English());
}

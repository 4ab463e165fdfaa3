/*
 * Translates a PlayerText in PlayerText::Context, choosing a plural form by its count when it has
 * one, then fills in its values; an empty source skips the translator.
 */
#include "PlayerLanguage.h"

#include <QCoreApplication>

QString InPlayerLanguage(const PlayerText& text) {
    return QString::fromStdString(InPlayerLanguageUtf8(text));
}

std::string InPlayerLanguageUtf8(const PlayerText& text) {
    if (*text.source == '\0') {
        return std::string();
    }
    const QString pattern = QCoreApplication::translate(PlayerText::Context, text.source, nullptr,
                                                        text.count.value_or(-1));
    return PlayerText::Fill(pattern.toStdString(), text.values);
}

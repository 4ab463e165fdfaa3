/*
 * Maps a design family to an installed one by checking Qt's family list first, so Qt is never
 * asked for a missing family it would search fontconfig for.
 */
#include "InstalledFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>

namespace InstalledFonts {

QString Family(const QString& family) {
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive)) {
        return family;
    }
    if (family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0 &&
        installed.contains(QLatin1String("Liberation Serif"), Qt::CaseInsensitive)) {
        return QStringLiteral("Liberation Serif");
    }
    if (family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        // QFontInfo gives the family Qt actually resolved for the application font.
        return QFontInfo(QGuiApplication::font()).family();
    }
    return family;
}

} // namespace InstalledFonts

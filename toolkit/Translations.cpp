#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "ProgramFiles.h"

namespace {

// Loads `name`_<language>.qm for the first of `locale`'s languages that has one in `folder`;
// a translator's destructor uninstalls it.
QTranslator* LoadFor(QObject& owner, const QLocale& locale, const QString& name,
                     const QString& folder) {
    auto* translator = new QTranslator(&owner);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

namespace Translations {

QString Install(QObject& owner, const QLocale& locale) {
    const QTranslator* own = LoadFor(owner, locale, QStringLiteral("gallowby"),
                                     QString::fromStdString(ProgramFiles::TranslationsFolder()));
    if (own == nullptr) {
        // Qt's own texts alone would give a window of two languages.
        return QString();
    }
    LoadFor(owner, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return own->language().section(QLatin1Char('_'), 0, 0);
}

} // namespace Translations

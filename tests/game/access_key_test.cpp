// Alt and a letter reach one item only: within every menu, the menu bar together with the main
// window's buttons, and every dialog and message box, no two items share an access key, in
// English, German, French and Spanish. Qt's own buttons (Yes, No, Close) count as Qt's
// translations name them.
#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "window_tour.h"

namespace {

// The texts of the items that Alt and a letter reach in `window`.
QStringList ItemTexts(QWidget& window) {
    QStringList texts;
    const auto addActions = [&texts](const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            if (action->isVisible() && !action->isSeparator()) {
                texts << action->text();
            }
        }
    };
    if (auto* menu = qobject_cast<QMenu*>(&window)) {
        addActions(menu->actions());
        return texts;
    }
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        addActions(main->menuBar()->actions());
    }
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || !control->isVisibleTo(&window)) {
            continue;
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            texts << button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(control);
                   label != nullptr && label->buddy() != nullptr) {
            texts << label->text();
        }
    }
    return texts;
}

// Each access key that more than one item of `window` has, with those items.
QStringList SharedKeys(QWidget& window) {
    QMap<QString, QStringList> byKey;
    for (const QString& text : ItemTexts(window)) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) {
            byKey[key.toString(QKeySequence::PortableText)] << text;
        }
    }
    QStringList shared;
    for (auto entry = byKey.cbegin(); entry != byKey.cend(); ++entry) {
        if (entry.value().size() > 1) {
            shared << entry.key() + QStringLiteral(": ") + entry.value().join(QStringLiteral(", "));
        }
    }
    return shared;
}

class AccessKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(AccessKeys, NoTwoItemsOfAMenuOrWindowShareOne) {
    QStringList shared;
    int keys = 0;
    windowtour::VisitEveryWindow(GetParam(), [&](QWidget& window, const QString& where) {
        for (const QString& text : ItemTexts(window)) {
            keys += QKeySequence::mnemonic(text).isEmpty() ? 0 : 1;
        }
        for (const QString& key : SharedKeys(window)) {
            shared << where + QStringLiteral(": ") + key;
        }
    });
    EXPECT_GE(keys, 40) << "the tour found few access keys";
    EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessKeys,
                         ::testing::Values("en_US", "de_DE", "fr_FR", "es_ES"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace

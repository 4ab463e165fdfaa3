// Every text of every window fits its control in English, German, French and Spanish: each label,
// button, check box and menu item, measured with the control's own font against the room inside
// its frame and the style's margins, and a word-wrapped label by the height of its lines. The
// notices drawn on the gallows picture are labels too, so they are measured the same way.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QtMath>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

#include "window_tour.h"

namespace {

// What a text needs and the room its control gives it, in pixels.
struct Fit {
    QSize needed;
    QSize room;
    bool Fits() const { return needed.width() <= room.width() && needed.height() <= room.height(); }
};

std::optional<Fit> LabelFit(const QLabel& label) {
    if (label.text().isEmpty() || !label.pixmap().isNull()) {
        return std::nullopt;
    }
    const int margin = label.margin();
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap()) {
            document.setTextWidth(room.width());
        }
        return Fit{QSize(static_cast<int>(std::ceil(document.idealWidth())),
                         static_cast<int>(std::ceil(document.size().height()))),
                   room.size()};
    }
    // Measured in fractions of a pixel, as the text is laid out: less than a pixel beyond the room
    // is antialiasing, never a letter cut.
    const QFontMetricsF metrics(label.font());
    const int flags = static_cast<int>(label.alignment()) |
                      (label.wordWrap() ? Qt::TextWordWrap : 0) |
                      (label.buddy() != nullptr ? Qt::TextShowMnemonic : 0);
    QRectF used = metrics.boundingRect(QRectF(room), flags, label.text());
    // An italic letter reaches past its advance: the ink of a line must stay inside too.
    if (!label.wordWrap() && !label.text().contains(QLatin1Char('\n'))) {
        QString shown = label.text();
        if (label.buddy() != nullptr) {
            shown.remove(QLatin1Char('&'));
        }
        const QRectF ink = metrics.tightBoundingRect(shown).translated(used.left(), 0);
        used.setLeft(std::min(used.left(), ink.left()));
        used.setRight(std::max(used.right(), ink.right()));
    }
    return Fit{QSize(qFloor(used.width()), qFloor(used.height())), room.size()};
}

std::optional<Fit> ButtonFit(const QAbstractButton& button) {
    if (button.text().isEmpty()) {
        return std::nullopt;
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QSize text = QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text());
    QStyle::ContentsType type;
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        type = QStyle::CT_PushButton;
        if (push->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        if (!push->icon().isNull()) {
            text.rwidth() += push->iconSize().width() + 4;
        }
    } else if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        type = QStyle::CT_CheckBox;
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        type = QStyle::CT_RadioButton;
    } else {
        return std::nullopt;
    }
    // A style may give every push button a least width whatever its text (Fusion's 80 pixels):
    // asked about a wide text, it gives only its margins, which are what this text needs.
    constexpr int kWide = 1000;
    const QSize needed =
        button.style()->sizeFromContents(type, &option, text + QSize(kWide, 0), &button) -
        QSize(kWide, 0);
    return Fit{needed, button.size()};
}

QString Text(const QString& text) {
    return QStringLiteral("\"") + text + QStringLiteral("\"");
}

QString Sizes(const Fit& fit) {
    return QStringLiteral("needs %1x%2, has %3x%4")
        .arg(fit.needed.width())
        .arg(fit.needed.height())
        .arg(fit.room.width())
        .arg(fit.room.height());
}

// Labels and buttons of `window` (not of a window it owns) that do not fit, and buttons that do
// not lie inside the window.
QStringList UnfitControls(QWidget& window) {
    QStringList unfit;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || !control->isVisibleTo(&window)) {
            continue;
        }
        std::optional<Fit> fit;
        QString text;
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            fit = LabelFit(*label);
            text = label->text();
        } else if (button != nullptr) {
            fit = ButtonFit(*button);
            text = button->text();
        }
        if (!fit) {
            continue;
        }
        const QString name = QStringLiteral("%1 %2 %3")
                                 .arg(QString::fromLatin1(control->metaObject()->className()),
                                      control->objectName(), Text(text));
        if (!fit->Fits()) {
            unfit << name + QStringLiteral(": ") + Sizes(*fit);
        }
        const QRect inWindow(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (button != nullptr && !window.rect().contains(inWindow)) {
            unfit << name + QStringLiteral(": not inside its window");
        }
    }
    return unfit;
}

QStringList UnfitMenuTitles(const QMenuBar& bar) {
    QStringList unfit;
    for (QAction* action : bar.actions()) {
        const QRect title = bar.actionGeometry(action);
        // A title with no room on the bar is moved into an overflow menu.
        if (action->isVisible() && (title.isEmpty() || !bar.rect().contains(title))) {
            unfit << QStringLiteral("menu title ") + Text(action->text()) +
                         QStringLiteral(": not on the menu bar");
        }
    }
    return unfit;
}

QStringList UnfitMenuItems(const QMenu& menu) {
    QStringList unfit;
    const QFontMetrics metrics(menu.font());
    for (QAction* action : menu.actions()) {
        if (!action->isVisible() || action->isSeparator()) {
            continue;
        }
        const QRect item = menu.actionGeometry(action);
        const int needed =
            metrics.horizontalAdvance(QString(action->text()).remove('&')) +
            metrics.horizontalAdvance(action->shortcut().toString(QKeySequence::NativeText));
        if (item.width() < needed || !menu.rect().contains(item)) {
            unfit << QStringLiteral("menu item %1: needs %2, has %3")
                         .arg(Text(action->text()))
                         .arg(needed)
                         .arg(item.width());
        }
    }
    if (!menu.screen()->availableGeometry().contains(menu.geometry())) {
        unfit << QStringLiteral("the menu is wider or taller than its screen");
    }
    return unfit;
}

QStringList Unfit(QWidget& window) {
    if (auto* menu = qobject_cast<QMenu*>(&window)) {
        return UnfitMenuItems(*menu);
    }
    QStringList unfit = UnfitControls(window);
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        unfit << UnfitMenuTitles(*main->menuBar());
    }
    return unfit;
}

class TextFit : public ::testing::TestWithParam<const char*> {};

TEST_P(TextFit, EveryTextFitsItsControlInEveryWindow) {
    QStringList unfit;
    int windows = 0;
    windowtour::VisitEveryWindow(GetParam(), [&](QWidget& window, const QString& where) {
        ++windows;
        for (const QString& control : Unfit(window)) {
            unfit << where + QStringLiteral(": ") + control;
        }
    });
    EXPECT_GE(windows, 30) << "the tour missed windows";
    EXPECT_TRUE(unfit.isEmpty()) << unfit.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values("en_US", "de_DE", "fr_FR", "es_ES"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace

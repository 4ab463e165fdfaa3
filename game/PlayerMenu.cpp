/*
 * Adds the player's own items to the Game menu and keeps PlayerSettings in step with them: the
 * sound item and each size item write the setting and save at once, and the first failed save is
 * reported through the tell callback. Window positions are stored as at 100% and converted to and
 * from the running size, which is fixed from the settings when the menu is built.
 * RestoreWindowPosition runs before the window is shown and KeepRestoredWindowOnScreen after, once
 * the frame's real size is known; on Wayland neither they nor SaveWindowPosition do anything.
 */
#include "PlayerMenu.h"

#include <QActionGroup>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include "PlayerSettings.h"
#include "StatisticsDialog.h"
#include "WindowPlacement.h"

namespace {

// Wayland gives a client no say in where its windows go, and reports every one at 0,0.
bool PositionsWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// What each screen leaves to windows (without panels and docks).
QList<QRect> AvailableScreens() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.append(screen->availableGeometry());
    }
    return screens;
}

} // namespace

PlayerMenu::PlayerMenu(QWidget& window, QMenu& gameMenu, QAction* before, PlayerSettings& settings,
                       PlayRecordKeeper& record, std::function<void(const QString&)> tell)
    : QObject(&window), window_(window), settings_(settings), record_(record),
      tell_(std::move(tell)), runningPercent_(settings.SizePercent()) {
    QAction* statistics = new QAction(tr("S&tatistics..."), &gameMenu);
    statistics->setObjectName(QStringLiteral("mnuGameStatistics"));
    connect(statistics, &QAction::triggered, this, &PlayerMenu::ShowStatistics);
    gameMenu.insertAction(before, statistics);

    sound_ = new QAction(tr("S&ound"), &gameMenu);
    sound_->setObjectName(QStringLiteral("mnuGameSound"));
    sound_->setCheckable(true);
    // Starts from the saved setting; later toggles go through SetSoundOn, and SoundOn reads the
    // check state, not the settings.
    sound_->setChecked(settings_.SoundOn());
    connect(sound_, &QAction::toggled, this, &PlayerMenu::SetSoundOn);
    gameMenu.insertAction(before, sound_);

    AddSizeMenu(gameMenu, before);
    gameMenu.insertSeparator(before);
}

void PlayerMenu::AddSizeMenu(QMenu& gameMenu, QAction* before) {
    auto* menu = new QMenu(tr("Si&ze"), &gameMenu);
    menu->setObjectName(QStringLiteral("mnuGameSize"));
    QAction* note = menu->addAction(tr("A new size applies from the next start"));
    note->setEnabled(false);
    menu->addSeparator();
    // The group makes the size items exclusive, so checking one unchecks the rest.
    auto* group = new QActionGroup(menu);
    for (const int percent : PlayerSettings::SizePercents()) {
        QAction* size = menu->addAction(tr("%1%").arg(percent));
        size->setObjectName(QStringLiteral("mnuGameSize%1").arg(percent));
        size->setCheckable(true);
        size->setChecked(percent == settings_.SizePercent());
        group->addAction(size);
        connect(size, &QAction::triggered, this, [this, percent] { ChooseSize(percent); });
        // Kept by percent so UpdateSizes can enable each one by whether the window fits at it.
        sizes_[percent] = size;
    }
    // Fit is checked afresh each time the menu opens, against the window's current screen.
    connect(menu, &QMenu::aboutToShow, this, &PlayerMenu::UpdateSizes);
    gameMenu.insertMenu(before, menu);
}

bool PlayerMenu::SoundOn() const {
    return sound_->isChecked();
}

void PlayerMenu::SetSoundOn(bool on) {
    settings_.SetSoundOn(on);
    Save();
}

void PlayerMenu::ChooseSize(int percent) {
    settings_.SetSizePercent(percent);
    Save();
}

void PlayerMenu::UpdateSizes() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr) {
        return;
    }
    // The current frame, drawn at the running size, is scaled to each percent by FitsAtSize; the
    // saved choice stays enabled even when it no longer fits, so the checked item is never greyed
    // out.
    const QSize frame = window_.frameGeometry().size();
    for (const auto& [percent, action] : sizes_) {
        action->setEnabled(WindowPlacement::FitsAtSize(frame, runningPercent_, percent,
                                                       screen->availableGeometry().size()) ||
                           percent == settings_.SizePercent());
    }
}

void PlayerMenu::RestoreWindowPosition() {
    const auto position = settings_.WindowPosition();
    if (!position || !PositionsWindows()) {
        return;
    }
    // The frame's size as far as it is known: before the window is shown, only its own.
    const QRect frame(WindowPlacement::AtSize(*position, 100, runningPercent_),
                      window_.frameGeometry().size());
    // Only a frame whose title bar lies on some screen's available area is put back; otherwise the
    // window stays where the system placed it.
    if (WindowPlacement::TitleBarOnAScreen(frame, AvailableScreens())) {
        // Whole on its screen: a larger size may no longer fit where the smaller window was.
        window_.move(WindowPlacement::KeptOnScreen(frame, AvailableScreens()));
        // Marks the move for KeepRestoredWindowOnScreen to settle once the full frame is known.
        restored_ = true;
    }
}

void PlayerMenu::KeepRestoredWindowOnScreen() {
    if (!restored_ || !window_.isVisible()) {
        return;
    }
    // Cleared first, so the correction runs once per restore.
    restored_ = false;
    const QRect frame = window_.frameGeometry();
    const QPoint kept = WindowPlacement::KeptOnScreen(frame, AvailableScreens());
    if (kept != frame.topLeft()) {
        window_.move(kept);
    }
}

void PlayerMenu::SaveWindowPosition() {
    if (!PositionsWindows() || !window_.isVisible()) {
        return;
    }
    // Scaled from the running percent to 100, the inverse of RestoreWindowPosition's conversion,
    // so a position saved at one size is put back at another.
    settings_.SetWindowPosition(WindowPlacement::AtSize(window_.pos(), runningPercent_, 100));
    Save();
}

void PlayerMenu::ShowStatistics() {
    // A modal dialog on the stack; its save failures reach the status line through tell.
    StatisticsDialog dialog(record_, &window_);
    connect(&dialog, &StatisticsDialog::SaveFailed, this,
            [this](const QString& note) { tell_(note); });
    dialog.exec();
}

void PlayerMenu::Save() {
    // Told once a run: a folder that refuses every write would otherwise say so at every change.
    if (!settings_.Save() && !saveFailureTold_) {
        saveFailureTold_ = true;
        tell_(tr("Your settings could not be saved to %1.").arg(settings_.ShownFile()));
    }
}

#include "PlayerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "PosixFileSystem.h"
#include "SafeFiles.h"
#include "XdgFolders.h"

namespace {

const QString PositionXKey = QStringLiteral("window/x");
const QString PositionYKey = QStringLiteral("window/y");
const QString SoundKey = QStringLiteral("sound/on");
const QString SizeKey = QStringLiteral("view/size");

// The value of `key` as a whole number; nullopt when it is missing. `damaged` is set when it is
// there but no whole number.
std::optional<int> ReadInt(const QSettings& settings, const QString& key, bool& damaged) {
    if (!settings.contains(key)) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = settings.value(key).toString().toInt(&ok);
    if (!ok) {
        damaged = true;
        return std::nullopt;
    }
    return value;
}

} // namespace

PlayerSettings::PlayerSettings(QString file) : file_(std::move(file)) {
    Load();
}

QString PlayerSettings::DefaultFile() {
    return QFile::decodeName(XdgFolders::Config().c_str()) + QStringLiteral("/settings.ini");
}

const std::vector<int>& PlayerSettings::SizePercents() {
    static const std::vector<int> sizes = {100, 125, 150, 200};
    return sizes;
}

void PlayerSettings::SetSizePercent(int percent) {
    const auto& sizes = SizePercents();
    if (std::find(sizes.begin(), sizes.end(), percent) != sizes.end()) {
        sizePercent_ = percent;
    }
}

void PlayerSettings::Load() {
    const QFileInfo info(file_);
    if (!info.exists()) {
        return;
    }
    QSettings settings(file_, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError || !info.isFile() || !info.isReadable()) {
        problem_ = Problem::Unreadable;
        return;
    }
    // A file with bytes in it but none of the settings is damaged too.
    const bool noSetting = !settings.contains(PositionXKey) && !settings.contains(PositionYKey) &&
                           !settings.contains(SoundKey) && !settings.contains(SizeKey);
    bool damaged = settings.status() == QSettings::FormatError || (noSetting && info.size() > 0);
    const auto x = ReadInt(settings, PositionXKey, damaged);
    const auto y = ReadInt(settings, PositionYKey, damaged);
    if (x && y) {
        windowPosition_ = QPoint(*x, *y);
    }
    if (settings.contains(SoundKey)) {
        const QString sound = settings.value(SoundKey).toString();
        if (sound == QLatin1String("true") || sound == QLatin1String("false")) {
            soundOn_ = sound == QLatin1String("true");
        } else {
            damaged = true;
        }
    }
    if (const auto size = ReadInt(settings, SizeKey, damaged)) {
        const int before = sizePercent_;
        SetSizePercent(*size);
        damaged = damaged || (sizePercent_ == before && *size != before);
    }
    if (damaged) {
        problem_ = Problem::Damaged;
    }
}

QString PlayerSettings::ProblemNote() const {
    switch (problem_) {
    case Problem::Unreadable:
        return QCoreApplication::translate("PlayerSettings",
                                           "Your settings could not be read from %1; the game "
                                           "starts with its own.")
            .arg(QDir::toNativeSeparators(file_));
    case Problem::Damaged:
        return QCoreApplication::translate("PlayerSettings",
                                           "Your settings file %1 is damaged; what could not be "
                                           "read is back to the game's own.")
            .arg(QDir::toNativeSeparators(file_));
    case Problem::None:
        break;
    }
    return QString();
}

bool PlayerSettings::Save() {
    // Written whole and put in place as every save of the game is: QSettings would merge what a
    // damaged file holds, and refuse to write where it cannot read that.
    const SafeFiles files(std::make_shared<PosixFileSystem>());
    const std::string path = QFile::encodeName(file_).toStdString();
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return files.MakeFolders(folder, 0700) && files.Replace(path, Text());
}

std::string PlayerSettings::Text() const {
    // The INI form QSettings reads back, its groups in the order it writes them.
    std::string text = "[sound]\non=" + std::string(soundOn_ ? "true" : "false") + "\n\n";
    text += "[view]\nsize=" + std::to_string(sizePercent_) + "\n";
    if (windowPosition_) {
        text += "\n[window]\nx=" + std::to_string(windowPosition_->x()) +
                "\ny=" + std::to_string(windowPosition_->y()) + "\n";
    }
    return text;
}

#include "PlayerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "PosixFileSystem.h"
#include "SafeFiles.h"
#include "XdgFolders.h"

namespace {

const QString PositionXKey = QStringLiteral("window/x");
const QString PositionYKey = QStringLiteral("window/y");
const QString SoundKey = QStringLiteral("sound/on");
const QString SizeKey = QStringLiteral("view/size");

// The most a settings file may hold: a few lines are written, so anything larger is not ours.
constexpr std::uint64_t kMaxSettingsBytes = 64 * 1024;

// The values of an INI text as QSettings names them ("group/key"); `damaged` is set for a line
// that is neither a group, a key with its value, a comment nor empty.
std::map<QString, QString> ParseIni(const std::string& bytes, bool& damaged) {
    std::map<QString, QString> values;
    QString group;
    const QStringList lines = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
                                  .split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            const bool closed = line.endsWith(QLatin1Char(']'));
            damaged = damaged || !closed;
            group = line.mid(1, line.size() - (closed ? 2 : 1)).trimmed();
            if (group.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
                group.clear();
            }
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            damaged = true;
            continue;
        }
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"'))) {
            value = value.mid(1, value.size() - 2);
        }
        const QString key = line.left(equals).trimmed();
        values[group.isEmpty() ? key : group + QLatin1Char('/') + key] = value;
    }
    return values;
}

// The value of `key` as a whole number; nullopt when it is missing. `damaged` is set when it is
// there but no whole number.
std::optional<int> ReadInt(const std::map<QString, QString>& values, const QString& key,
                           bool& damaged) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = found->second.toInt(&ok);
    if (!ok) {
        damaged = true;
        return std::nullopt;
    }
    return value;
}

} // namespace

PlayerSettings::PlayerSettings(std::string file) : file_(std::move(file)) {
    Load();
}

std::string PlayerSettings::DefaultFile() {
    return XdgFolders::Config() + "/settings.ini";
}

QString PlayerSettings::ShownFile() const {
    return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(file_)));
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
    // Read as every file the game reads at its start: only a regular file, without waiting on
    // anything else put there (a FIFO would block the start for good), and only a small one.
    const SafeFiles files(std::make_shared<PosixFileSystem>());
    const auto content = files.ReadAll(file_, kMaxSettingsBytes);
    if (!content) {
        if (files.Exists(file_)) {
            problem_ = Problem::Unreadable;
        }
        return;
    }
    const std::string& bytes = content.Value().bytes;
    bool damaged = false;
    const auto values = ParseIni(bytes, damaged);
    // A file with bytes in it but none of the settings is damaged too.
    const bool noSetting = !values.contains(PositionXKey) && !values.contains(PositionYKey) &&
                           !values.contains(SoundKey) && !values.contains(SizeKey);
    damaged = damaged || (noSetting && !bytes.empty());
    const auto x = ReadInt(values, PositionXKey, damaged);
    const auto y = ReadInt(values, PositionYKey, damaged);
    if (x && y) {
        windowPosition_ = QPoint(*x, *y);
    }
    if (const auto sound = values.find(SoundKey); sound != values.end()) {
        if (sound->second == QLatin1String("true") || sound->second == QLatin1String("false")) {
            soundOn_ = sound->second == QLatin1String("true");
        } else {
            damaged = true;
        }
    }
    if (const auto size = ReadInt(values, SizeKey, damaged)) {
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
            .arg(ShownFile());
    case Problem::Damaged:
        return QCoreApplication::translate("PlayerSettings",
                                           "Your settings file %1 is damaged; what could not be "
                                           "read is back to the game's own.")
            .arg(ShownFile());
    case Problem::None:
        break;
    }
    return QString();
}

bool PlayerSettings::Save() {
    // Written whole and put in place as every save of the game is: QSettings would merge what a
    // damaged file holds, and refuse to write where it cannot read that.
    const SafeFiles files(std::make_shared<PosixFileSystem>());
    const std::string folder = std::filesystem::path(file_).parent_path().string();
    return files.MakeFolders(folder, 0700) && files.Replace(file_, Text());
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

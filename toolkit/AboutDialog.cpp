#include "AboutDialog.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "ColourContrast.h"
#include "FixedDialog.h"
#include "Twips.h"

namespace {

const QString AppTitle = QStringLiteral("Gallowby");

QLabel* Label(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    // Black, unless the desktop's dialog background is too dark for it.
    palette.setColor(
        QPalette::WindowText,
        ColourContrast::Against(Qt::black, palette.color(QPalette::Window), ColourContrast::Text));
    label->setPalette(palette);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    FixedDialog::GiveHints(*this);
    setWindowTitle(QStringLiteral("About ") + AppTitle);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(QSize(Twips::ToPixels(4920), Twips::ToPixels(2385)));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setGeometry(Twips::ToRect(240, 240, 480, 480));
    // The owner's icon is the program's; without an owner, the application's.
    const QIcon programIcon =
        parent != nullptr ? parent->window()->windowIcon() : QApplication::windowIcon();
    if (!programIcon.isNull()) {
        icon->setPixmap(programIcon.pixmap(icon->size()));
    }

    QLabel* title = Label(this, QStringLiteral("title"), Twips::ToRect(840, 60, 3885, 480));
    QFont titleFont(QStringLiteral("MS Sans Serif"), 12);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    title->setFont(titleFont);
    title->setText(AppTitle);

    QLabel* version = Label(this, QStringLiteral("version"), Twips::ToRect(900, 420, 3885, 225));
    version->setText(
        VersionText(GALLOWBY_VERSION_MAJOR, GALLOWBY_VERSION_MINOR, GALLOWBY_VERSION_PATCH));

    QLabel* description =
        Label(this, QStringLiteral("description"), Twips::ToRect(900, 1020, 3885, 510));
    description->setWordWrap(true);
    description->setText(tr("A word-guessing gallows game for one player."));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(Twips::ToRect(3525, 1485, 1260, 345));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* systemInfo = new QPushButton(tr("&System Info..."), this);
    systemInfo->setObjectName(QStringLiteral("systemInfo"));
    systemInfo->setGeometry(Twips::ToRect(3540, 1935, 1245, 345));
    connect(systemInfo, &QPushButton::clicked, this, &AboutDialog::StartSystemInfo);
}

QString AboutDialog::VersionText(int major, int minor, int revision) {
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QStringList AboutDialog::SystemInfoPrograms() {
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("cpu-x"), QStringLiteral("i-nex")};
}

QString AboutDialog::FindSystemInfoProgram(const QStringList& folders) {
    for (const QString& name : SystemInfoPrograms()) {
        const QString path = QStandardPaths::findExecutable(name, folders);
        if (!path.isEmpty()) {
            return path;
        }
    }
    return QString();
}

void AboutDialog::StartSystemInfo() {
    const QString program = FindSystemInfoProgram(searchFolders_);
    // Started directly, never through a shell, with no arguments.
    if (program.isEmpty() || !QProcess::startDetached(program, {})) {
        ShowUnavailable();
    }
}

void AboutDialog::ShowUnavailable() {
    QMessageBox box(QMessageBox::NoIcon, AppTitle,
                    QStringLiteral("System Information Is Unavailable At This Time"),
                    QMessageBox::Ok, this);
    FixedDialog::GiveHints(box);
    // Tells the player what to install.
    box.setInformativeText(tr("None of these programs was found: %1.")
                               .arg(SystemInfoPrograms().join(QStringLiteral(", "))));
    box.exec();
}

void AboutDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The etched separator: a grey line with a 2-pixel white line under it, from beyond the left
    // edge to the right one.
    QPainter painter(this);
    const int left = Twips::ToPixels(-450);
    const int top = Twips::ToPixels(1365);
    painter.fillRect(QRect(left, top, width() - left, 1), QColor(0x80, 0x80, 0x80));
    painter.fillRect(QRect(left, top + 1, width() - left, 2), Qt::white);
}

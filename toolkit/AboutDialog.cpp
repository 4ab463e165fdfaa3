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

QLabel* Label(QWidget* parent, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    // Black as designed, unless the desktop's dialog background is too dark for it.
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

    Image1 = new QLabel(this);
    Image1->setGeometry(Twips::ToRect(240, 240, 480, 480));
    // The owner's icon is the program's; without an owner, the application's.
    const QIcon icon =
        parent != nullptr ? parent->window()->windowIcon() : QApplication::windowIcon();
    if (!icon.isNull()) {
        Image1->setPixmap(icon.pixmap(Image1->size()));
    }

    lblTitle = Label(this, Twips::ToRect(840, 60, 3885, 480));
    QFont titleFont(QStringLiteral("MS Sans Serif"), 12);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    lblTitle->setFont(titleFont);
    lblTitle->setText(AppTitle);

    lblVersion = Label(this, Twips::ToRect(900, 420, 3885, 225));
    lblVersion->setText(
        VersionText(GALLOWBY_VERSION_MAJOR, GALLOWBY_VERSION_MINOR, GALLOWBY_VERSION_PATCH));

    lblDescription = Label(this, Twips::ToRect(900, 1020, 3885, 510));
    lblDescription->setWordWrap(true);
    lblDescription->setText(QStringLiteral("A word-guessing gallows game for one player."));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(Twips::ToRect(3525, 1485, 1260, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setGeometry(Twips::ToRect(3540, 1935, 1245, 345));
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutDialog::StartSysInfo);
}

QString AboutDialog::VersionText(int major, int minor, int revision) {
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QStringList AboutDialog::SysInfoPrograms() {
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("cpu-x"), QStringLiteral("i-nex")};
}

QString AboutDialog::FindSysInfoProgram(const QStringList& folders) {
    for (const QString& name : SysInfoPrograms()) {
        const QString path = QStandardPaths::findExecutable(name, folders);
        if (!path.isEmpty()) {
            return path;
        }
    }
    return QString();
}

void AboutDialog::StartSysInfo() {
    const QString program = FindSysInfoProgram(searchFolders_);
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
    box.setInformativeText(QStringLiteral("None of these programs was found: %1.")
                               .arg(SysInfoPrograms().join(QStringLiteral(", "))));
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

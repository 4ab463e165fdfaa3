#include "AboutDialog.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

#include "ColourContrast.h"
#include "FixedDialog.h"
#include "InstalledFonts.h"
#include "ProgramFiles.h"
#include "Twips.h"

namespace {

const QString AppTitle = QStringLiteral("Gallowby");

// The designed separator's top, the buttons' tops and the box's height below the lower button, and
// the space between the lines of text and around the separator (twips).
constexpr int kSeparatorTop = 1365;
constexpr int kOkTop = 1485;
constexpr int kSystemInfoTop = 1935;
constexpr int kBelowButtons = 2385 - 1935 - 345;
constexpr int kLineGap = 30;
constexpr int kSeparatorGap = 120;

// A link in `label`'s link colour, named in the HTML: a rich-text label draws its links in the
// application's link colour, whatever the label's own palette says.
QString Link(const QLabel& label, const QString& address, const QString& text) {
    return QStringLiteral("<a href=\"%1\" style=\"color: %2\">%3</a>")
        .arg(address.toHtmlEscaped(), label.palette().color(QPalette::Link).name(),
             text.toHtmlEscaped());
}

QLabel* Label(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    // Black, unless the desktop's dialog background is too dark for it; links likewise.
    const QColor ground = palette.color(QPalette::Window);
    palette.setColor(QPalette::WindowText,
                     ColourContrast::Against(Qt::black, ground, ColourContrast::Text));
    palette.setColor(QPalette::Link, ColourContrast::Against(palette.color(QPalette::Link), ground,
                                                             ColourContrast::Text));
    label->setPalette(palette);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    FixedDialog::GiveHints(*this);
    setWindowTitle(tr("About %1").arg(AppTitle));
    setFont(QFont(InstalledFonts::Family(QStringLiteral("MS Sans Serif")), 8));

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
    QFont titleFont(InstalledFonts::Family(QStringLiteral("MS Sans Serif")), 12);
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

    QLabel* copyright = Label(this, QStringLiteral("copyright"), description->geometry());
    copyright->setWordWrap(true);
    copyright->setText(tr("Copyright \u00A9 2026 The Gallowby developers"));

    QLabel* licence = Label(this, QStringLiteral("licence"), description->geometry());
    licence->setWordWrap(true);
    licence->setTextFormat(Qt::RichText);
    licence->setOpenExternalLinks(true);
    licence->setText(
        tr("Licence: %1")
            .arg(Link(*licence,
                      QUrl::fromLocalFile(QFile::decodeName(ProgramFiles::LicenceFile().c_str()))
                          .toString(),
                      QStringLiteral("GPL-3.0-or-later"))));

    QLabel* credits = Label(this, QStringLiteral("credits"), description->geometry());
    credits->setWordWrap(true);
    credits->setText(tr("Pictures, icons and the win clip drawn by Gallowby's own media "
                        "generator with Qt and ImageMagick; the sounds made by its wave "
                        "generator."));

    QLabel* web = Label(this, QStringLiteral("webAddress"), description->geometry());
    web->setTextFormat(Qt::RichText);
    web->setOpenExternalLinks(true);
    web->setText(
        Link(*web, QStringLiteral(GALLOWBY_WEB_ADDRESS), QStringLiteral(GALLOWBY_WEB_ADDRESS)));

    // Each line right under the one above, as tall as its text needs in the desktop's font: the
    // design kept an empty stretch under the version for a description of two lines.
    int top = version->geometry().bottom() + 1 + Twips::ToPixels(kLineGap);
    for (QLabel* line : {description, copyright, licence, credits, web}) {
        const int height =
            line->wordWrap() ? line->heightForWidth(line->width()) : line->sizeHint().height();
        line->setGeometry(line->x(), top, line->width(), height);
        top = line->geometry().bottom() + 1 + Twips::ToPixels(kLineGap);
    }
    separatorTop_ = top - Twips::ToPixels(kLineGap) + Twips::ToPixels(kSeparatorGap);
    const int shift = separatorTop_ - Twips::ToPixels(kSeparatorTop);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* systemInfo = new QPushButton(tr("&System Info..."), this);
    systemInfo->setObjectName(QStringLiteral("systemInfo"));
    connect(systemInfo, &QPushButton::clicked, this, &AboutDialog::StartSystemInfo);
    // At their designed places below the separator, right-aligned, each wide enough for its text.
    const auto place = [&](QPushButton* button, QRect designed) {
        designed.translate(0, shift);
        const int width = std::max(designed.width(), button->sizeHint().width());
        button->setGeometry(designed.right() + 1 - width, designed.top(), width, designed.height());
    };
    place(ok, Twips::ToRect(3525, kOkTop, 1260, 345));
    place(systemInfo, Twips::ToRect(3540, kSystemInfoTop, 1245, 345));
    setFixedSize(QSize(Twips::ToPixels(4920),
                       systemInfo->geometry().bottom() + 1 + Twips::ToPixels(kBelowButtons)));
}

QString AboutDialog::VersionText(int major, int minor, int revision) {
    return tr("Version %1").arg(QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision));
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
                    tr("System Information Is Unavailable At This Time"), QMessageBox::Ok, this);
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
    const int top = separatorTop_;
    painter.fillRect(QRect(left, top, width() - left, 1), QColor(0x80, 0x80, 0x80));
    painter.fillRect(QRect(left, top + 1, width() - left, 2), Qt::white);
}

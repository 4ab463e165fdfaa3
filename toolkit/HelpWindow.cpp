/*
 * Keeps one help viewer per help object, created on the first Show... call and reused after that.
 * Each Show... call ends in ShowAt, which loads the file only when it is not already shown,
 * scrolls to the anchor if the document has it, and records that anchor. The viewer pointer is a
 * QPointer, so it reads null once the viewer is deleted, whether by Close or along with its owner.
 * The next Show... then builds a new viewer.
 */
#include "HelpWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <utility>

namespace {

// Searches every fragment of every block for the name among its anchor names; the scan is linear
// in the document and stops at the first match.
bool HasAnchor(const QTextDocument& document, const QString& name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(name)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

HelpWindow::HelpWindow(QWidget* owner, QString helpFile)
    : owner_(owner), helpFile_(std::move(helpFile)) {}

HelpWindow::~HelpWindow() {
    Close();
}

void HelpWindow::ShowContents() {
    ShowAt(QString());
}

void HelpWindow::ShowUsingHelp() {
    ShowAt(QStringLiteral("helponhelp"));
}

void HelpWindow::ShowIndex() {
    ShowAt(QString());
}

void HelpWindow::ShowContext(int contextId) {
    ShowAt(QStringLiteral("context-%1").arg(contextId));
}

void HelpWindow::Close() {
    // After the viewer has been deleted, for example with its owner, the pointer is null and Close
    // does nothing.
    if (viewer_) {
        viewer_->close();
        delete viewer_.data();
    }
}

void HelpWindow::ShowAt(const QString& anchor) {
    if (!viewer_) {
        // Parented to the owner so that it is destroyed with it; the Window flag below makes it a
        // top-level window rather than a child drawn inside the owner.
        viewer_ = new QTextBrowser(owner_);
        viewer_->setWindowFlag(Qt::Window);
        // Closing by Escape, Ctrl+W or the title bar only hides the viewer, so the next Show...
        // reuses it and the page it already holds.
        viewer_->setAttribute(Qt::WA_DeleteOnClose, false);
        viewer_->setWindowTitle(QCoreApplication::translate("HelpWindow", "Gallowby Help"));
        viewer_->setOpenExternalLinks(true);
        viewer_->resize(560, 520);
        // Closed like any document window, and opened over the game rather than at the screen's
        // corner.
        for (const QKeySequence& keys :
             {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            auto* shortcut = new QShortcut(keys, viewer_);
            QObject::connect(shortcut, &QShortcut::activated, viewer_.data(), &QWidget::close);
        }
        if (owner_) {
            // The viewer is centred over the frame of the owner's top-level window, once, when it
            // is created.
            const QRect over = owner_->window()->frameGeometry();
            viewer_->move(over.center() - QPoint(viewer_->width() / 2, viewer_->height() / 2));
        }
    }
    const QFileInfo file(helpFile_);
    // Cleared first, so a missing file or an anchor the document lacks leaves it empty.
    currentAnchor_.clear();
    if (!file.isFile() || !file.isReadable()) {
        // The viewer says what is wrong, as a help viewer would, instead of showing a blank page.
        viewer_->setHtml(QCoreApplication::translate("HelpWindow", "<h2>Help is not available</h2><p>The help file "
                                                   "<b>%1</b> could not be found or read.</p>")
                             .arg(helpFile_.toHtmlEscaped()));
    } else {
        const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
        // The fragment is dropped before comparing, so showing another anchor in the same file
        // does not reload it.
        if (viewer_->source().adjusted(QUrl::RemoveFragment) != url) {
            viewer_->setSource(url);
        }
        // A context the file does not know shows the contents, as the contents.
        if (!anchor.isEmpty() && HasAnchor(*viewer_->document(), anchor)) {
            viewer_->scrollToAnchor(anchor);
            currentAnchor_ = anchor;
        } else {
            // The contents are the top of the page.
            viewer_->verticalScrollBar()->setValue(0);
        }
    }
    // Raising and activating also bring a viewer that is already open in front of the game.
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
}

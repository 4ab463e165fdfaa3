// Shows the program's HTML help file in a help window of its own, at the contents, the index, the
// section on using help, or a numbered context (an anchor "context-<number>" in the file). The
// window belongs to the owner given at construction and stays open beside the game until the help
// object closes it.
#pragma once

#include <QPointer>
#include <QString>
#include <QTextBrowser>

class QWidget;

class HelpWindow {
public:
    // helpFile: the full path of the help file, normally ProgramFiles::HelpFile().
    HelpWindow(QWidget* owner, QString helpFile);
    // Closes the help window, as Close does.
    ~HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    void ShowContents();
    void ShowUsingHelp();
    // The file has no index of its own: the same page as the contents.
    void ShowIndex();
    void ShowContext(int contextId);
    // Closes the help window, if one is open.
    void Close();

    QString HelpFile() const { return helpFile_; }
    // The help window; nullptr before the first Show... and after Close.
    QTextBrowser* Viewer() const { return viewer_; }
    // The anchor the window was last opened at; empty for the contents (also shown for a context
    // the file has no anchor for) or a missing file.
    QString CurrentAnchor() const { return currentAnchor_; }

private:
    void ShowAt(const QString& anchor);

    QPointer<QWidget> owner_;
    QString helpFile_;
    QPointer<QTextBrowser> viewer_;
    QString currentAnchor_;
};

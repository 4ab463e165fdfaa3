// The about box: the program's icon, title, version, a line of description, the copyright, the
// licence with a link to its text as installed with the game, the credits for the media and the
// web address, with OK and a button that starts a system-information program, when this system
// has one. Its parts carry the object names icon, title, version, description, copyright, licence,
// credits, webAddress, ok and systemInfo.
#pragma once

#include <QDialog>
#include <QStringList>

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // "Version " and the three numbers joined by ".", without leading zeros.
    static QString VersionText(int major, int minor, int revision);

    // The system-information programs looked for, best first.
    static QStringList SystemInfoPrograms();
    // The first of SystemInfoPrograms() found as an executable in the folders (the PATH when the
    // list is empty); empty when there is none.
    static QString FindSystemInfoProgram(const QStringList& folders = {});

    // Where StartSystemInfo looks; the PATH while the list is empty.
    void SetSearchFolders(const QStringList& folders) { searchFolders_ = folders; }

    // Starts the system-information program, or says that there is none.
    void StartSystemInfo();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowUnavailable();

    QStringList searchFolders_;
    int separatorTop_ = 0;
};

// The status line has room for two lines, and a notice there can be far longer: the start-up
// notice names every category file left out, and notes about the player's files are added to it.
// While the line cannot show all of its text, a click on it opens the whole text in a window of
// its own, where it can be read to the end, scrolled and copied.
#pragma once

#include <QObject>
#include <QPointer>

class QDialog;
class QLabel;

class StatusLineReader : public QObject {
    Q_OBJECT
public:
    // Watches `line`, the status line, whose tool tip holds its whole text; it owns this object.
    explicit StatusLineReader(QLabel& line);

    // True when the line cannot show all of its text.
    bool Cut() const;
    // Opens the line's whole text (or brings its window forward); the window is deleted when it
    // closes.
    QDialog* Open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCursor();

    QLabel& line_;
    QPointer<QDialog> window_;
};

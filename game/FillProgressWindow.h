// A window that shows how far the first start's filling of the category folder has come. A fill
// of a few files takes no time worth showing; one of many (a portable copy with thousands of
// categories) takes seconds before the main window can open, and this window shows from the first
// file that the game is starting and how far it is.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <memory>

class QProgressDialog;

class FillProgressWindow {
    Q_DECLARE_TR_FUNCTIONS(FillProgressWindow)

public:
    // Fills of fewer files than this show no window.
    static constexpr std::size_t kFilesWorthAWindow = 500;

    // `folder` is the folder being filled, as the player reads its name.
    explicit FillProgressWindow(QString folder);
    ~FillProgressWindow();
    FillProgressWindow(const FillProgressWindow&) = delete;
    FillProgressWindow& operator=(const FillProgressWindow&) = delete;

    // `done` of `total` files are copied (CategoryFolder::FillProgress). Shows the window at the
    // first report of a long fill, paints it anew as the count grows and closes it at the end.
    void Report(std::size_t done, std::size_t total);

    // The window while it is shown, else null.
    QProgressDialog* Window() const { return window_.get(); }

private:
    QString Text(std::size_t done, std::size_t total) const;

    QString folder_;
    std::unique_ptr<QProgressDialog> window_;
    std::size_t shownDone_ = 0;
};

#include "FillProgressWindow.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <limits>

namespace {

// The window is painted anew at about every hundredth of the fill: often enough to show it moving,
// seldom enough to cost the fill nothing worth measuring.
constexpr std::size_t kSteps = 100;

int Clamped(std::size_t value) {
    return value > static_cast<std::size_t>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(value);
}

} // namespace

FillProgressWindow::FillProgressWindow(QString folder) : folder_(std::move(folder)) {}

FillProgressWindow::~FillProgressWindow() = default;

QString FillProgressWindow::Text(std::size_t done, std::size_t total) const {
    return tr("Copying the categories into %1: %2 of %n files.", nullptr, Clamped(total))
        .arg(folder_)
        .arg(done);
}

void FillProgressWindow::Report(std::size_t done, std::size_t total) {
    if (total < kFilesWorthAWindow) {
        return;
    }
    if (done >= total) {
        window_.reset();
        return;
    }
    if (!window_) {
        window_ = std::make_unique<QProgressDialog>();
        window_->setWindowTitle(tr("Gallowby"));
        window_->setCancelButton(nullptr); // a fill stopped half-way would leave nothing to play
        window_->setMinimumDuration(0);
        window_->setAutoClose(false);
        window_->setAutoReset(false);
        window_->setRange(0, Clamped(total));
        shownDone_ = done;
        window_->setLabelText(Text(done, total));
        window_->setValue(Clamped(done));
        window_->show();
        QCoreApplication::processEvents();
        return;
    }
    if (done - shownDone_ < total / kSteps) {
        return;
    }
    shownDone_ = done;
    window_->setLabelText(Text(done, total));
    window_->setValue(Clamped(done));
    QCoreApplication::processEvents();
}

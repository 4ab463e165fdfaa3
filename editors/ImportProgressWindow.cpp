#include "ImportProgressWindow.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <exception>
#include <thread>

#include "TaskProgress.h"

namespace {

// How often the window's thread looks at the work: the bar moves and the end is seen this often.
constexpr int kLookEveryMs = 10;
// The bar counts in thousandths.
constexpr int kBarSteps = 1000;

// What the work's thread and the window's share; the last of them to let go frees it.
struct SharedState {
    TaskProgress progress;
    std::atomic<bool> finished{false};
    std::exception_ptr failure;
};

void ShowProgress(QProgressDialog& window, const TaskProgress& progress) {
    const std::uint64_t total = progress.Total();
    if (total == 0) {
        // Reading: how long it takes is not known, so the bar only shows that it moves.
        window.setRange(0, 0);
        return;
    }
    window.setRange(0, kBarSteps);
    window.setValue(static_cast<int>(progress.Done() * kBarSteps / total));
}

} // namespace

QString ImportProgressWindow::ReadingText(const QString& fileName) {
    // A name of hundreds of characters would make the window wider than the screen; its start and
    // its end tell it from the others.
    const QList<uint> codePoints = fileName.toUcs4();
    if (codePoints.size() <= kShownCharacters) {
        return tr("Reading %1...").arg(fileName);
    }
    const auto* characters = reinterpret_cast<const char32_t*>(codePoints.constData());
    const qsizetype half = kShownCharacters / 2;
    return tr("Reading %1...")
        .arg(QString::fromUcs4(characters, half) + QStringLiteral("\u2026") +
             QString::fromUcs4(characters + codePoints.size() - half, half));
}

QString ImportProgressWindow::AddingText(const QString& category) {
    return tr("Adding the puzzles to the %1 category...").arg(category);
}

std::unique_ptr<QProgressDialog> ImportProgressWindow::Make(QWidget* owner, const QString& text) {
    auto window = std::make_unique<QProgressDialog>(owner);
    window->setObjectName(QStringLiteral("frmImportProgress"));
    window->setWindowTitle(tr("Import Puzzles"));
    window->setLabelText(text);
    window->setCancelButtonText(tr("Cancel"));
    window->setWindowModality(Qt::ApplicationModal);
    window->setAutoClose(false);
    window->setAutoReset(false);
    window->setMinimumDuration(0);
    window->setRange(0, 0);
    return window;
}

bool ImportProgressWindow::Run(QWidget* owner, const QString& text, Work work) {
    auto shared = std::make_shared<SharedState>();
    std::thread([shared, work = std::move(work)]() mutable {
        try {
            work(shared->progress);
        } catch (...) {
            shared->failure = std::current_exception();
        }
        // What the work holds (a whole file) goes before the window learns that it ended.
        work = nullptr;
        shared->finished.store(true, std::memory_order_release);
    }).detach();

    QEventLoop loop;
    std::unique_ptr<QProgressDialog> window;
    bool cancelled = false;
    QElapsedTimer clock;
    clock.start();
    QTimer look;
    look.setInterval(kLookEveryMs);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (shared->finished.load(std::memory_order_acquire) ||
            (!window && clock.elapsed() >= kShowAfterMs)) {
            loop.quit();
        } else if (window) {
            ShowProgress(*window, shared->progress);
        }
    });
    look.start();
    // Until the window shows, the player's keys and clicks wait, as they would for a step that
    // kept the window's thread: nothing else may start in the middle of the import.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!shared->finished.load(std::memory_order_acquire)) {
        window = Make(owner, text);
        // Cancel, the close button and Escape.
        const auto cancel = [&] {
            cancelled = true;
            shared->progress.Cancel();
            loop.quit();
        };
        QObject::connect(window.get(), &QProgressDialog::canceled, &loop, cancel);
        QObject::connect(window.get(), &QDialog::rejected, &loop, cancel);
        ShowProgress(*window, shared->progress);
        window->show();
        loop.exec();
    }
    look.stop();
    if (cancelled) {
        return false;
    }
    if (shared->failure) {
        std::rethrow_exception(shared->failure);
    }
    return true;
}

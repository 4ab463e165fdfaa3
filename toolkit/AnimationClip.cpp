// The animation window is a QLabel showing a QMovie: the label plays the movie by itself on the
// event loop and never calls back into the owner.
#include "AnimationClip.h"

#include <QFile>
#include <QMovie>
#include <algorithm>

#include "ClipWindow.h"
#include "ProgramFiles.h"
#include "ResourcePicture.h"

namespace {

// A clip among the program's files at `scale`, or at the largest scale below it that exists.
// Files, not compiled-in resources: the clips are large and wanted only when a round is won.
ResourcePicture::ScaledPath ProgramClip(int number, int scale) {
    const QString folder = QFile::decodeName(ProgramFiles::ClipsFolder().c_str());
    for (int at = std::clamp(scale, 1, 3); at > 1; --at) {
        const QString scaled = QStringLiteral("%1/%2@%3x.gif").arg(folder).arg(number).arg(at);
        if (QFile::exists(scaled)) {
            return {scaled, at};
        }
    }
    return {QStringLiteral("%1/%2.gif").arg(folder).arg(number), 1};
}

} // namespace

AnimationClip::AnimationClip() = default;

AnimationClip::~AnimationClip() {
    DestroyWindow();
}

void AnimationClip::SetParent(QWidget* parent) {
    parent_ = parent;
    if (window_) {
        BuildWindow();
    }
}

void AnimationClip::SetAutoPlay(bool value) {
    autoPlay_ = value;
    if (window_) {
        BuildWindow();
    }
}

void AnimationClip::SetCenter(bool value) {
    center_ = value;
    if (window_) {
        BuildWindow();
    }
}

void AnimationClip::SetTransparent(bool value) {
    transparent_ = value;
    if (window_) {
        BuildWindow();
    }
}

void AnimationClip::SetVisible(bool value) {
    visible_ = value;
    if (window_) {
        window_->setVisible(value);
    }
}

void AnimationClip::SetResourceNumber(int value) {
    resourceNumber_ = value;
    filePath_.clear();
    OpenClip();
}

void AnimationClip::SetFilePath(const QString& value) {
    filePath_ = value;
    resourceNumber_ = 0;
    OpenClip();
}

void AnimationClip::Move(std::optional<int> left, std::optional<int> top, std::optional<int> width,
                         std::optional<int> height) {
    left_ = left.value_or(left_);
    top_ = top.value_or(top_);
    width_ = width.value_or(width_);
    height_ = height.value_or(height_);
    if (window_) {
        window_->setGeometry(left_, top_, width_, height_);
    }
}

void AnimationClip::Play() {
    if (!window_) {
        BuildWindow();
    }
    QMovie* movie = Movie();
    if (movie == nullptr || !movie->isValid()) {
        playing_ = false;
        return;
    }
    playing_ = false;
    movie->stop();
    movie->jumpToFrame(0);
    movie->start();
    playing_ = movie->state() == QMovie::Running;
}

void AnimationClip::Stop() {
    QMovie* movie = Movie();
    if (!window_ || movie == nullptr || !movie->isValid()) {
        return; // nothing to stop: Playing keeps its value
    }
    playing_ = false; // first, so that the stop is not taken for the end of a loop
    movie->stop();
}

void AnimationClip::BuildWindow() {
    bool wasPlaying = false;
    if (window_) {
        wasPlaying = playing_;
        DestroyWindow();
    }
    if (!parent_) {
        return; // a child window needs a parent
    }
    auto* label = new ClipWindow(parent_);
    label->setObjectName(QStringLiteral("CAnimateWindow"));
    label->setAlignment(center_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    // An opaque window paints its own background behind the clip's transparent pixels.
    label->setAutoFillBackground(!transparent_);
    label->setAttribute(Qt::WA_TranslucentBackground, transparent_);
    label->setGeometry(left_, top_, width_, height_);
    window_ = label;
    playing_ = false;
    if (wasPlaying) {
        OpenClip();
        Play();
    }
    if (visible_) {
        window_->show();
        parent_->update();
    } else {
        window_->hide();
    }
}

void AnimationClip::OpenClip() {
    if (window_) {
        Stop();
    } else {
        BuildWindow();
    }
    if (!window_) {
        return;
    }
    // A program clip comes at 1x, 2x and 3x; only the one for this screen is opened.
    const ResourcePicture::ScaledPath clip =
        resourceNumber_ != 0
            ? ProgramClip(resourceNumber_, ResourcePicture::ScaleFor(window_->devicePixelRatioF()))
            : ResourcePicture::ScaledPath{filePath_, 1};
    const QString& path = clip.path;
    bool opened = false;
    // With neither a resource nor a file nothing is opened, so a clip already in the window stays
    // there, stopped, for a later Play.
    if (!path.isEmpty()) {
        if (QMovie* old = Movie()) {
            window_->setMovie(nullptr);
            delete old;
        }
        auto* movie = new QMovie(path, QByteArray(), window_);
        movie->setCacheMode(QMovie::CacheAll);
        // A clip plays for ever, whatever loop count its own file gives.
        QObject::connect(movie, &QMovie::finished, movie, [this, movie] {
            if (playing_) {
                movie->start();
            }
        });
        opened = movie->isValid() && movie->jumpToFrame(0);
        if (opened) {
            static_cast<ClipWindow*>(window_.data())->SetFrameScale(clip.scale);
            window_->setMovie(movie);
            if (!center_) {
                const QSize frame = movie->currentImage().size() / clip.scale;
                width_ = frame.width();
                height_ = frame.height();
                window_->resize(frame);
            }
            if (autoPlay_) {
                movie->start();
            }
        } else {
            delete movie;
        }
    }
    playing_ = opened && autoPlay_;
}

void AnimationClip::DestroyWindow() {
    if (!window_) {
        return;
    }
    Stop();
    delete window_.data();
    window_ = nullptr;
}

QMovie* AnimationClip::Movie() const {
    return window_ ? window_->movie() : nullptr;
}

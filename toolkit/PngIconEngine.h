// An icon drawn from a compiled-in PNG that is decoded only when the icon is first drawn. A window
// icon is set at start-up but often drawn later, or never (no title bar, no task bar), so its
// decoding need not delay the first window.
#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QSize>
#include <QString>

class PngIconEngine : public QIconEngine {
public:
    explicit PngIconEngine(QString path);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

    // Whether the picture has been decoded yet.
    bool Decoded() const { return decoded_; }

private:
    const QPixmap& Picture();

    QString path_;
    QSize size_; // read from the file's header, without decoding
    QPixmap picture_;
    bool decoded_ = false;
};

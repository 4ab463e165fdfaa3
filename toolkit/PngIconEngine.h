// An icon drawn from compiled-in PNGs that are decoded only when the icon is first drawn. A window
// icon is set at start-up but often drawn later, or never (no title bar, no task bar), so its
// decoding need not delay the first window. Given the same picture at several sizes, it decodes
// only the one that serves the size asked for.
#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class PngIconEngine : public QIconEngine {
public:
    explicit PngIconEngine(QString path);
    // The same picture at several sizes, in any order.
    explicit PngIconEngine(const QStringList& paths);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

    // Whether any picture has been decoded yet.
    bool Decoded() const;
    // The size of each picture decoded so far.
    QList<QSize> DecodedSizes() const;

private:
    struct Picture {
        QString path;
        QSize size; // read from the file's header, without decoding
        QPixmap pixmap;
        bool decoded = false;
    };
    // The smallest picture that covers `size`, else the largest; nullptr when there is none.
    Picture* Serving(const QSize& size);
    const QPixmap& Decode(Picture& picture);

    std::vector<Picture> pictures_;
};

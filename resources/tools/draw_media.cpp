// Draws Gallowby's pictures: the gallows, the solve dialog's arrow, the program icon and the
// twelve frames of the win clip. It is a maintainer's tool, built and run by make_media.sh, never
// part of the normal build; the game ships the PNG and GIF files it leads to.
//
// Every picture is drawn at 1x, 2x and 3x (files named "@2x" and "@3x" beside the 1x one): the
// same shapes in the same logical coordinates, rendered at the finer resolution rather than blown
// up, so that the game stays sharp on high-density screens.
//
// Usage: draw_media <media folder> <frames folder> [<preview folder>]
// Everything is drawn from fixed seeds, so two runs give the same pictures.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Noise for the wood grain.

float hash2(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0x1000000);
}

float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

float valueNoise(float x, float y, int seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = smooth(x - static_cast<float>(x0));
    const float fy = smooth(y - static_cast<float>(y0));
    const float a = hash2(x0, y0, seed), b = hash2(x0 + 1, y0, seed);
    const float c = hash2(x0, y0 + 1, seed), d = hash2(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float fbm(float x, float y, int seed) {
    float sum = 0.0f, amp = 0.5f;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amp * valueNoise(x, y, seed + octave * 17);
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum;
}

QColor mix(const QColor& a, const QColor& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// A plank's face: the grain runs along x; stretched rings, fine streaks and a few knots. The
// texture covers `length` × `width` logical pixels at `scale` image pixels each, sampling the same
// grain at the finer points.
QImage woodTexture(int length, int width, int seed, qreal scale) {
    const QColor light(201, 150, 96), mid(166, 112, 64), dark(112, 68, 34);
    const int w = std::max(1, static_cast<int>(std::lround(length * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(width * scale)));
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float fx = static_cast<float>(x / scale), fy = static_cast<float>(y / scale);
            const float warp = 9.0f * fbm(fx * 0.012f, fy * 0.08f, seed);
            const float ring = 0.5f + 0.5f * std::sin((fy + warp) * 0.9f);
            const float streak = fbm(fx * 0.03f, fy * 0.9f, seed + 101);
            float t = 0.55f * std::pow(ring, 3.0f) + 0.6f * (streak - 0.35f);
            QColor c = mix(light, mid, t);
            c = mix(c, dark, std::pow(ring, 12.0f) * 0.55f);
            img.setPixel(x, y, c.rgb());
        }
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Shapes.

struct Plank {
    QPointF from;
    QPointF to;
    qreal thickness;
    int seed;
};

// Runs fn with the painter turned so that the plank lies along +x from the origin.
template <typename Fn> void alongPlank(QPainter& p, const Plank& plank, Fn fn) {
    const QLineF line(plank.from, plank.to);
    p.save();
    p.translate(plank.from);
    p.rotate(-line.angle());
    fn(QRectF(0, -plank.thickness / 2, line.length(), plank.thickness));
    p.restore();
}

// `scale`: image pixels per logical pixel of the painter, for the grain's resolution.
void drawPlank(QPainter& p, const Plank& plank, qreal scale) {
    const QImage texture = woodTexture(420, 40, plank.seed, scale);
    alongPlank(p, plank, [&](const QRectF& r) {
        QBrush grain(texture);
        QTransform place = QTransform::fromTranslate(-(plank.seed % 7) * 23.0, r.top());
        place.scale(1 / scale, 1 / scale);
        grain.setTransform(place);
        p.setPen(Qt::NoPen);
        p.setBrush(grain);
        p.drawRect(r);
        // Light from the top left: a bright upper edge, a shaded lower one.
        QLinearGradient shade(0, r.top(), 0, r.bottom());
        shade.setColorAt(0.0, QColor(255, 240, 210, 120));
        shade.setColorAt(0.18, QColor(255, 240, 210, 20));
        shade.setColorAt(0.6, QColor(0, 0, 0, 0));
        shade.setColorAt(1.0, QColor(40, 18, 0, 120));
        p.setBrush(shade);
        p.drawRect(r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(70, 40, 18), 1.2));
        p.drawRect(r.adjusted(0.6, 0.6, -0.6, -0.6));
    });
}

void drawBolt(QPainter& p, QPointF c) {
    QRadialGradient g(c + QPointF(-0.8, -0.8), 2.8);
    g.setColorAt(0.0, QColor(205, 205, 200));
    g.setColorAt(0.5, QColor(110, 110, 108));
    g.setColorAt(1.0, QColor(45, 42, 40));
    p.setPen(QPen(QColor(40, 30, 20), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, 2.4, 2.4);
}

// A small box blur, used to soften shadows.
QImage blurred(const QImage& src, int radius) {
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < 3; ++pass) {
        for (int horizontal = 0; horizontal < 2; ++horizontal) {
            QImage out(img.size(), img.format());
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x) {
                    int a = 0, n = 0;
                    for (int k = -radius; k <= radius; ++k) {
                        const int sx = horizontal ? x + k : x;
                        const int sy = horizontal ? y : y + k;
                        if (sx >= 0 && sy >= 0 && sx < img.width() && sy < img.height()) {
                            a += qAlpha(img.pixel(sx, sy));
                        }
                        ++n;
                    }
                    out.setPixel(x, y, qRgba(0, 0, 0, a / n));
                }
            }
            img = out;
        }
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// The gallows: 280 x 289 on white, and cut out (on a transparent ground, its shadows translucent)
// for the game to draw on a dark or coloured ground. The game draws the rope as a 3-pixel line
// centred on x 108 (from 106.5 to 109.5) from y 20 to y 68 and hangs the head's circle below y 68,
// so the beam's underside is at y 20 and the rope painted here runs down the same line and ends at
// the head's top. The painted cord is narrower than the game's line and centred on it, so that the
// line covers it whole at every scale: a cord a half pixel off showed as a tan dotted line beside
// it.

constexpr int kGallowsW = 280, kGallowsH = 289;
constexpr qreal kRopeX = 108.0;   // centre of the game's 3-pixel rope line
constexpr qreal kCordWidth = 2.0; // inside the game's line, with a half pixel to spare each side
constexpr qreal kBeamBottom = 20, kHeadTop = 68;

void drawRope(QPainter& p) {
    const QColor hemp(214, 186, 128), hempDark(150, 118, 70);
    // The hanging part, twisted: diagonal strands across the cord.
    const qreal half = kCordWidth / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(hemp);
    p.drawRect(QRectF(kRopeX - half, kBeamBottom - 1, kCordWidth, kHeadTop - kBeamBottom + 1));
    p.save();
    p.setClipRect(QRectF(kRopeX - half, kBeamBottom - 1, kCordWidth, kHeadTop - kBeamBottom + 1));
    p.setPen(QPen(hempDark, 0.8));
    for (qreal y = kBeamBottom; y < kHeadTop - 1; y += 3) {
        p.drawLine(QPointF(kRopeX - half, y + 2), QPointF(kRopeX + half, y));
    }
    p.restore();
    // The lashing round the beam: three turns, a little wider than the beam.
    for (int turn = 0; turn < 3; ++turn) {
        const qreal x = kRopeX - 5 + turn * 4;
        QPainterPath band;
        band.moveTo(x - 1.6, 2.5);
        band.lineTo(x + 1.6, 2.5);
        band.lineTo(x + 3.4, 21.5);
        band.lineTo(x + 0.2, 21.5);
        band.closeSubpath();
        QLinearGradient g(x - 2, 0, x + 4, 0);
        g.setColorAt(0.0, hempDark);
        g.setColorAt(0.5, QColor(236, 214, 160));
        g.setColorAt(1.0, hempDark);
        p.setPen(QPen(QColor(110, 82, 44), 0.8));
        p.setBrush(g);
        p.drawPath(band);
    }
}

// An image of `w` × `h` logical pixels at `scale`, with a painter already scaled to draw in logical
// coordinates.
QImage canvas(int w, int h, qreal scale, QImage::Format format) {
    return QImage(static_cast<int>(std::lround(w * scale)),
                  static_cast<int>(std::lround(h * scale)), format);
}

enum class Ground { White, CutOut };

QImage drawGallows(qreal scale, Ground on) {
    // Braces first: their ends run under the post, the beam and the base, as if let into them.
    const std::array<Plank, 5> planks = {{
        {{206, 276}, {252, 222}, 10, 31}, // foot brace
        {{252, 100}, {172, 8}, 12, 53},   // brace under the beam
        {{190, 276}, {280, 276}, 16, 11}, // base, along the ground
        {{249, 270}, {249, 6}, 20, 23},   // upright post
        {{-4, 12}, {268, 12}, 18, 41},    // beam, off the left edge
    }};

    QImage shadowShape = canvas(kGallowsW, kGallowsH, scale, QImage::Format_ARGB32_Premultiplied);
    shadowShape.fill(Qt::transparent);
    {
        QPainter p(&shadowShape);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 255));
        for (const Plank& plank : planks) {
            alongPlank(p, plank, [&](const QRectF& r) { p.drawRect(r.translated(3, 0)); });
        }
    }
    const QImage shadow = blurred(shadowShape, static_cast<int>(std::lround(2 * scale)));

    QImage img;
    if (on == Ground::White) {
        img = canvas(kGallowsW, kGallowsH, scale, QImage::Format_RGB32);
        img.fill(Qt::white);
    } else {
        img = canvas(kGallowsW, kGallowsH, scale, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    // A soft patch of ground under the base.
    QRadialGradient ground(QPointF(236, 287), 60);
    ground.setColorAt(0.0, QColor(120, 110, 90, 90));
    ground.setColorAt(1.0, QColor(120, 110, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawEllipse(QPointF(236, 287), 60, 9);
    p.setOpacity(0.28);
    p.drawImage(QRectF(2, 3, kGallowsW, kGallowsH), shadow);
    p.setOpacity(1.0);
    for (const Plank& plank : planks) {
        drawPlank(p, plank, scale);
    }
    drawRope(p);
    for (QPointF bolt : {QPointF(244, 12), QPointF(254, 12), QPointF(189, 27), QPointF(233, 78),
                         QPointF(249, 276), QPointF(222, 257), QPointF(235, 241)}) {
        drawBolt(p, bolt);
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// The arrow of the solve dialog: 32 x 32, violet, pointing down, on a transparent ground. The
// dialog puts its left edge (text width of "X" - 3) pixels left of the cell, which centres the
// board font's cell under x 16, so the tip sits on the middle column.

QImage drawArrow(qreal scale) {
    QImage img = canvas(32, 32, scale, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QPainterPath arrow;
    arrow.moveTo(11.5, 1.5);
    arrow.lineTo(20.5, 1.5);
    arrow.lineTo(20.5, 14.5);
    arrow.lineTo(28.5, 14.5);
    arrow.lineTo(16, 30.5);
    arrow.lineTo(3.5, 14.5);
    arrow.lineTo(11.5, 14.5);
    arrow.closeSubpath();
    QLinearGradient fill(4, 0, 28, 0);
    fill.setColorAt(0.0, QColor(196, 140, 255));
    fill.setColorAt(0.45, QColor(148, 70, 230));
    fill.setColorAt(1.0, QColor(92, 24, 168));
    p.setPen(QPen(QColor(58, 10, 110), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(arrow);
    // A thin highlight down the shaft's left side.
    p.setPen(QPen(QColor(235, 215, 255, 170), 1.2));
    p.drawLine(QPointF(13.2, 3.2), QPointF(13.2, 15.5));
    return img;
}

// ---------------------------------------------------------------------------------------------
// The program icon, designed at 256 x 256: a small gallows with its hanging figure on a rounded
// parchment tile. Thick strokes so that it still reads at 16 and 32 pixels. Drawn at `size`
// pixels, from the same shapes.

QImage drawIcon(int size) {
    const qreal scale = size / 256.0;
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    const QRectF tile(10, 10, 236, 236);
    QLinearGradient bg(0, 10, 0, 246);
    bg.setColorAt(0.0, QColor(255, 246, 222));
    bg.setColorAt(1.0, QColor(236, 214, 170));
    p.setPen(QPen(QColor(96, 58, 28), 8));
    p.setBrush(bg);
    p.drawRoundedRect(tile, 40, 40);

    const std::array<Plank, 4> planks = {{
        {{188, 112}, {124, 46}, 18, 17}, // brace, under the post and the beam
        {{64, 214}, {216, 214}, 28, 5},  // base
        {{184, 214}, {184, 40}, 28, 9},  // post
        {{56, 52}, {204, 52}, 28, 13},   // beam
    }};
    for (const Plank& plank : planks) {
        drawPlank(p, plank, scale);
        // Darker wood than the gallows picture, so the shape holds at 16 pixels.
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 170, 150));
        alongPlank(p, plank, [&](const QRectF& r) { p.drawRect(r); });
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    const QColor ink(25, 20, 20);
    p.setPen(QPen(ink, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(96, 66), QPointF(96, 82));   // rope
    p.drawEllipse(QPointF(96, 98), 15, 15);         // head
    p.drawLine(QPointF(96, 114), QPointF(96, 158)); // body
    p.drawLine(QPointF(96, 126), QPointF(74, 146)); // arms
    p.drawLine(QPointF(96, 126), QPointF(118, 146));
    p.drawLine(QPointF(96, 158), QPointF(78, 190)); // legs
    p.drawLine(QPointF(96, 158), QPointF(114, 190));
    return img;
}

// ---------------------------------------------------------------------------------------------
// The launcher's icons (share/icons/hicolor), one drawing per size rather than one picture
// scaled: the program icon's tile, gallows and figure in flat colours, every edge and stroke
// placed on whole pixels of that size so that each size is crisp. Small sizes leave out what
// would only blur: the brace below 24 pixels, the wood's grain below 64, the head's ring and the
// smoothing of strokes below 32.

constexpr std::array<int, 8> kLauncherIconSizes = {16, 24, 32, 48, 64, 128, 256, 512};

QImage drawLauncherIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // A length of the 256-pixel design at this size, in whole pixels and never below one.
    const auto px = [size](qreal design) {
        return std::max(1, static_cast<int>(std::lround(design * size / 256.0)));
    };
    const auto at = [size](qreal design) {
        return static_cast<int>(std::lround(design * size / 256.0));
    };
    const QColor border(96, 58, 28), paper(248, 232, 196), wood(140, 86, 42), woodDark(98, 58, 26),
        ink(25, 20, 20);

    // The tile: a rounded parchment square with a dark border of whole pixels.
    p.setRenderHint(QPainter::Antialiasing);
    const int edge = size <= 16 ? 0 : at(10);
    const int line = px(8);
    const QRectF tile(edge + line / 2.0, edge + line / 2.0, size - 2 * edge - line,
                      size - 2 * edge - line);
    p.setPen(QPen(border, line));
    p.setBrush(paper);
    p.drawRoundedRect(tile, at(40), at(40));

    // The gallows: post, beam and base as pixel-aligned bars, the brace where there is room.
    p.setRenderHint(QPainter::Antialiasing, false);
    const int thick = std::max(2, px(28));
    const QRect post(at(184) - thick / 2, at(40), thick, at(214) - at(40));
    const QRect beam(at(56), at(52) - thick / 2, at(204) - at(56), thick);
    const QRect base(at(64), at(214) - thick / 2, at(216) - at(64), thick);
    if (size >= 24) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(woodDark, std::max(2, px(18)), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(at(188), at(112)), QPointF(at(124), at(52)));
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    for (const QRect& bar : {base, post, beam}) {
        p.fillRect(bar, wood);
        if (size >= 64) {
            // Grain: a few darker lines along the bar.
            p.setPen(QPen(woodDark, 1));
            const bool across = bar.width() > bar.height();
            for (int i = 1; i <= 2; ++i) {
                if (across) {
                    const int y = bar.top() + bar.height() * i / 3;
                    p.drawLine(bar.left() + 2, y, bar.right() - 2, y);
                } else {
                    const int x = bar.left() + bar.width() * i / 3;
                    p.drawLine(x, bar.top() + 2, x, bar.bottom() - 2);
                }
            }
        }
        p.setPen(QPen(woodDark, std::max(1, px(3))));
        p.setBrush(Qt::NoBrush);
        p.drawRect(bar.adjusted(0, 0, -1, -1));
    }

    // The hanging figure: rope, head, body, arms and legs in strokes of whole pixels.
    const int stroke = std::max(size >= 32 ? 2 : 1, px(11));
    const qreal centre = at(96) + (stroke % 2 == 1 ? 0.5 : 0.0);
    p.setPen(
        QPen(ink, stroke, Qt::SolidLine, size >= 32 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin));
    p.drawLine(QPointF(centre, beam.bottom() + 1), QPointF(centre, at(83)));
    // Below 32 pixels a smoothed stroke is only grey blur: hard pixels read better there.
    p.setRenderHint(QPainter::Antialiasing, size >= 32);
    if (size < 32) {
        const int head = std::max(3, px(30));
        p.fillRect(QRect(static_cast<int>(centre) - head / 2, at(83), head, head), ink);
    } else {
        p.drawEllipse(QPointF(centre, at(98)), px(15), px(15));
    }
    p.drawLine(QPointF(centre, at(114)), QPointF(centre, at(158)));
    p.drawLine(QPointF(centre, at(126)), QPointF(at(74), at(146)));
    p.drawLine(QPointF(centre, at(126)), QPointF(at(118), at(146)));
    p.drawLine(QPointF(centre, at(158)), QPointF(at(78), at(190)));
    p.drawLine(QPointF(centre, at(158)), QPointF(at(114), at(190)));
    return img;
}

// ---------------------------------------------------------------------------------------------
// The scalable launcher icon (share/icons/hicolor/scalable): the launcher icon's design at 256
// units, written as SVG from the same coordinates, for software centres and large displays.

QString svgLine(qreal x1, qreal y1, qreal x2, qreal y2) {
    return QString("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/>\n")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2);
}

QString drawScalableIcon() {
    const QString border = "#603a1c", paper = "#f8e8c4", wood = "#8c562a", woodDark = "#623a1a",
                  ink = "#191414";
    QString svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n";
    svg += "  <title>Gallowby</title>\n";
    // The tile, as in drawLauncherIcon at 256 pixels.
    svg += QString("  <rect x=\"14\" y=\"14\" width=\"228\" height=\"228\" rx=\"40\" ry=\"40\" "
                   "fill=\"%1\" stroke=\"%2\" stroke-width=\"8\"/>\n")
               .arg(paper, border);
    // The brace under the post and the beam.
    svg += QString("  <g stroke=\"%1\" stroke-width=\"18\">\n").arg(woodDark);
    svg += "  " + svgLine(188, 112, 124, 52);
    svg += "  </g>\n";
    // Base, post and beam: bars with a darker rim and two grain lines along each.
    const std::array<QRectF, 3> bars = {QRectF(64, 200, 152, 28), QRectF(170, 40, 28, 174),
                                        QRectF(56, 38, 148, 28)};
    for (const QRectF& bar : bars) {
        svg += QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" "
                       "stroke=\"%6\" stroke-width=\"3\"/>\n")
                   .arg(bar.x())
                   .arg(bar.y())
                   .arg(bar.width())
                   .arg(bar.height())
                   .arg(wood, woodDark);
        svg += QString("  <g stroke=\"%1\" stroke-width=\"1\">\n").arg(woodDark);
        const bool across = bar.width() > bar.height();
        for (int i = 1; i <= 2; ++i) {
            if (across) {
                const qreal y = bar.top() + bar.height() * i / 3;
                svg += "  " + svgLine(bar.left() + 2, y, bar.right() - 2, y);
            } else {
                const qreal x = bar.left() + bar.width() * i / 3;
                svg += "  " + svgLine(x, bar.top() + 2, x, bar.bottom() - 2);
            }
        }
        svg += "  </g>\n";
    }
    // The hanging figure.
    svg += QString("  <g fill=\"none\" stroke=\"%1\" stroke-width=\"11\" stroke-linecap=\"round\" "
                   "stroke-linejoin=\"round\">\n")
               .arg(ink);
    svg += "  " + svgLine(96.5, 66, 96.5, 83);
    svg += "    <circle cx=\"96.5\" cy=\"98\" r=\"15\"/>\n";
    svg += "  " + svgLine(96.5, 114, 96.5, 158);
    svg += "  " + svgLine(96.5, 126, 74, 146);
    svg += "  " + svgLine(96.5, 126, 118, 146);
    svg += "  " + svgLine(96.5, 158, 78, 190);
    svg += "  " + svgLine(96.5, 158, 114, 190);
    svg += "  </g>\n";
    svg += "</svg>\n";
    return svg;
}

bool saveText(const QString& text, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The win clip: 12 frames of 250 x 232 at 6 frames a second. The stick figure (drawn like the
// game's figure) jumps twice a loop with its arms up while confetti falls and stars twinkle.
// Every moving thing completes whole cycles in 12 frames, so the loop has no seam.

constexpr int kClipW = 250, kClipH = 232, kFrames = 12;
constexpr qreal kGroundY = 222;

struct Confetto {
    qreal x, y, size, angle;
    int spins, falls;
    QColor colour;
};

std::vector<Confetto> makeConfetti() {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<qreal> ux(6, kClipW - 6), uy(0, kClipH + 20), usize(3, 5),
        uangle(0, 180);
    const std::array<QColor, 7> colours = {
        QColor(220, 40, 60),  QColor(245, 170, 20), QColor(40, 160, 70), QColor(40, 110, 220),
        QColor(150, 70, 220), QColor(240, 90, 170), QColor(20, 180, 190)};
    std::vector<Confetto> confetti;
    for (int i = 0; i < 46; ++i) {
        confetti.push_back({ux(rng), uy(rng), usize(rng), uangle(rng), 1 + i % 2,
                            1 + (i % 3 == 0 ? 1 : 0),
                            colours[static_cast<size_t>(i) % colours.size()]});
    }
    return confetti;
}

void drawConfetti(QPainter& p, const std::vector<Confetto>& confetti, qreal t) {
    const qreal span = kClipH + 20;
    for (const Confetto& c : confetti) {
        const qreal y = std::fmod(c.y + t * span * c.falls, span) - 10;
        const qreal x = c.x + 5 * std::sin(2 * M_PI * (t * 2 + c.y / span));
        const qreal turn = c.angle + 360 * c.spins * t;
        // The flutter: a paper square seen from changing sides looks narrower and wider.
        const qreal flutter = 0.35 + 0.65 * std::abs(std::cos(2 * M_PI * (t * c.spins) + c.x));
        p.save();
        p.translate(x, y);
        p.rotate(turn);
        p.setPen(Qt::NoPen);
        p.setBrush(c.colour);
        p.drawRect(QRectF(-c.size / 2, -c.size * flutter, c.size, 2 * c.size * flutter));
        p.restore();
    }
}

QPainterPath starPath(QPointF c, qreal outer, qreal inner) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}

void drawStars(QPainter& p, int frame) {
    struct Star {
        QPointF at;
        qreal size;
        int phase;
    };
    const std::array<Star, 6> stars = {{{{28, 86}, 11, 0},
                                        {{222, 78}, 12, 3},
                                        {{40, 170}, 8, 7},
                                        {{212, 160}, 9, 9},
                                        {{66, 128}, 6, 5},
                                        {{188, 120}, 6, 1}}};
    for (const Star& s : stars) {
        const qreal pulse = 0.55 + 0.45 * std::cos(2 * M_PI * (frame + s.phase) / 6.0);
        QRadialGradient g(s.at, s.size * pulse);
        g.setColorAt(0.0, QColor(255, 250, 200));
        g.setColorAt(1.0, QColor(255, 196, 0));
        p.setPen(QPen(QColor(200, 130, 0), 1.0));
        p.setBrush(g);
        p.drawPath(starPath(s.at, s.size * pulse, s.size * pulse * 0.45));
    }
}

// Lift (0 on the ground, 1 at the top of the jump) and crouch (knees bent) for one frame.
// Two jumps a loop, six frames each: land and crouch, push off, rise, top, fall, touch down.
struct Pose {
    qreal lift;
    qreal crouch;
    qreal armSwing;
};

Pose poseAt(int frame) {
    const std::array<Pose, 6> jump = {{{0.0, 1.0, 0.2},
                                       {0.45, 0.2, 0.8},
                                       {0.9, 0.0, 1.0},
                                       {1.0, 0.0, 0.9},
                                       {0.7, 0.0, 0.6},
                                       {0.2, 0.5, 0.3}}};
    return jump[static_cast<size_t>(frame % 6)];
}

void drawFigure(QPainter& p, const Pose& pose) {
    // The game's figure scaled by 1.2: head radius 15, torso 58, limbs 36 wide and 48 tall.
    const qreal s = 1.2;
    const qreal legH = 40 * s * (1.0 - 0.25 * pose.crouch);
    const qreal hipY = kGroundY - legH - 40 * pose.lift;
    const qreal cx = kClipW / 2.0;
    const QPointF hip(cx, hipY);
    const QPointF neck(cx, hipY - 48 * s);
    const QPointF shoulder(cx, neck.y() + 8 * s);
    const QPointF head(cx, neck.y() - 12.5 * s + 2);

    // The shadow on the ground shrinks as the figure rises.
    const qreal shadowW = 34 - 14 * pose.lift;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, static_cast<int>(60 - 30 * pose.lift)));
    p.drawEllipse(QPointF(cx, kGroundY + 3), shadowW, 4);

    const QColor ink(20, 20, 20);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(neck, hip);
    // Arms up in a V, waving a little from frame to frame.
    const qreal reach = 24 * s, raise = 20 * s + 8 * pose.armSwing;
    p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(shoulder, shoulder + QPointF(-reach + 4 * pose.armSwing, -raise));
    p.drawLine(shoulder, shoulder + QPointF(reach - 4 * pose.armSwing, -raise));
    // Legs: knees out when crouching, together and tucked a little in the air.
    const qreal spread = 18 * s - 6 * pose.lift;
    const qreal footY = hipY + legH;
    const qreal kneeOut = 8 * pose.crouch + 3 * pose.lift;
    for (int side : {-1, 1}) {
        const QPointF knee(cx + side * (spread / 2 + kneeOut), hipY + legH * 0.5);
        const QPointF foot(cx + side * spread, footY);
        p.drawLine(hip, knee);
        p.drawLine(knee, foot);
    }
    // Head with a happy face.
    p.setPen(QPen(ink, 2.6));
    p.setBrush(QColor(255, 244, 214));
    p.drawEllipse(head, 12.5 * s, 12.5 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(head + QPointF(-5, -3), 1.7, 2.0);
    p.drawEllipse(head + QPointF(5, -3), 1.7, 2.0);
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(head.x() - 7, head.y() - 5, 14, 12), -20 * 16, -140 * 16);
}

void drawTitle(QPainter& p, int frame) {
    QFont font("Times New Roman");
    font.setPixelSize(34);
    font.setBold(true);
    font.setItalic(true);
    const QString text = QStringLiteral("You Win!");
    const qreal bounce = 1.0 + 0.06 * std::sin(2 * M_PI * frame / 6.0);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    p.save();
    p.translate(kClipW / 2.0, 30);
    p.scale(bounce, bounce);
    p.translate(-box.center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(path.translated(2, 2));
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0.0, QColor(236, 40, 40));
    fill.setColorAt(1.0, QColor(150, 0, 0));
    p.setPen(QPen(QColor(110, 0, 0), 1.0));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QImage drawClipFrame(int frame, const std::vector<Confetto>& confetti, qreal scale) {
    QImage img = canvas(kClipW, kClipH, scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const qreal t = static_cast<qreal>(frame) / kFrames;
    // A pale sunburst behind everything, turning one ray-gap per loop.
    p.save();
    p.translate(kClipW / 2.0, 120);
    p.rotate(30.0 * t);
    for (int ray = 0; ray < 12; ++ray) {
        QPainterPath wedge;
        wedge.moveTo(0, 0);
        wedge.arcTo(QRectF(-220, -220, 440, 440), ray * 30.0, 12.0);
        wedge.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 170, 90));
        p.drawPath(wedge);
    }
    p.restore();
    QRadialGradient fade(QPointF(kClipW / 2.0, 120), 150);
    fade.setColorAt(0.55, QColor(255, 255, 255, 0));
    fade.setColorAt(1.0, QColor(255, 255, 255, 255));
    p.setBrush(fade);
    p.drawRect(QRectF(0, 0, kClipW, kClipH));

    p.setPen(QPen(QColor(170, 160, 140), 1.5));
    p.drawLine(QPointF(40, kGroundY + 3), QPointF(kClipW - 40, kGroundY + 3));
    // Confetti behind the figure and the title keeps the face and the words clean.
    drawConfetti(p, confetti, t);
    drawStars(p, frame);
    drawFigure(p, poseAt(frame));
    drawTitle(p, frame);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Preview of the gallows with the game's figure drawn over it, for the maintainer's eye only.

QImage previewGallowsWithFigure(const QImage& gallows) {
    QImage img = gallows.copy();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QLineF(108, 68, 108, 20));
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QRectF(96, 68, 25, 25));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(108, 140, 108, 92);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(88, 120, 108, 100);
    p.drawLine(128, 120, 108, 100);
    p.drawLine(88, 180, 108, 140);
    p.drawLine(128, 180, 108, 140);
    QFont big("Times New Roman");
    big.setPointSize(24);
    big.setBold(true);
    big.setItalic(true);
    p.setFont(big);
    p.setPen(QColor(192, 0, 0));
    p.drawText(QRect(24, 212, 161, 33), Qt::AlignCenter, "Game Over");
    QFont small("Times New Roman");
    small.setPointSizeF(9.75);
    small.setItalic(true);
    p.setFont(small);
    p.setPen(Qt::black);
    p.drawText(QRect(40, 244, 145, 17), Qt::AlignLeft, "Press F2 for a new game");
    return img;
}

bool save(const QImage& img, const QString& path) {
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: draw_media <media folder> <frames folder> [<preview>]\n");
        return 2;
    }
    const QString media = QString::fromLocal8Bit(argv[1]);
    const QString frames = QString::fromLocal8Bit(argv[2]);
    bool ok = true;
    // The window manager's icon, from one large picture; the launcher's, one drawing per size.
    ok &= save(drawIcon(256), media + "/icon.png");
    for (const int size : kLauncherIconSizes) {
        ok &= save(drawLauncherIcon(size), QString("%1/icons/%2.png").arg(media).arg(size));
    }
    ok &= saveText(drawScalableIcon(), media + "/icons/scalable.svg");
    const std::vector<Confetto> confetti = makeConfetti();
    for (int scale = 1; scale <= 3; ++scale) {
        const QString at = scale == 1 ? QString() : QString("@%1x").arg(scale);
        const QImage gallows = drawGallows(scale, Ground::White);
        ok &= save(gallows, media + "/gallows" + at + ".png");
        ok &= save(drawGallows(scale, Ground::CutOut), media + "/gallows-cutout" + at + ".png");
        ok &= save(drawArrow(scale), media + "/arrow" + at + ".png");
        // The icon as the windows show it, at the standard icon size of 32.
        ok &= save(drawIcon(32 * scale), media + "/icon32" + at + ".png");
        for (int frame = 0; frame < kFrames; ++frame) {
            ok &=
                save(drawClipFrame(frame, confetti, scale),
                     QString("%1/frame%2%3.png").arg(frames).arg(frame, 2, 10, QChar('0')).arg(at));
        }
        if (argc > 3 && scale == 1) {
            ok &= save(previewGallowsWithFigure(gallows),
                       QString::fromLocal8Bit(argv[3]) + "/gallows_with_figure.png");
        }
    }
    return ok ? 0 : 1;
}

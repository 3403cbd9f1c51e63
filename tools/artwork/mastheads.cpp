// SPDX-License-Identifier: GPL-3.0-or-later
// The newspapers' and news services' mastheads: typographic marks of our own, each in its
// own colours so that the ring of buttons reads like a newspaper rack.
#include "art.h"

#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

// Draws only the top and bottom edges of r, with no sides. The pen stays set on p after it
// returns.
void rules(QPainter &p, const QRectF &r, const QColor &colour, double width)
{
    p.setPen(QPen(colour, width));
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
}

QImage rivira()
{
    // Most mastheads share this 72x22 size. Budusarana is 70x21 and Dinamina 100x30, while
    // NewsFirst and the wider strips have their own sizes.
    QImage img = shaded(72, 22, Qt::white, QColor(0xee, 0xf1, 0xf8));
    Painter p(img);
    lettering(p, QStringLiteral("Rivira"), font(face::palatino, QFont::Bold, true),
              QRectF(6, 2, 60, 15), QColor(0x13, 0x23, 0x5b));
    // The red bar covers rows 18.5 to 20.5, below the lettering box, which ends at 17.
    p.fillRect(QRectF(4, 18.5, 64, 2), QColor(0xd0, 0x12, 0x1e));
    return img;
}

QImage budusarana()
{
    QImage img = shaded(70, 21, QColor(0xfb, 0xb8, 0x3a), QColor(0xe0, 0x70, 0x0a));
    Painter p(img);
    // The rules lie at y 1.5 and 19.5, just outside the lettering box, which spans y 4 to 17.
    rules(p, QRectF(1, 1.5, 68, 18), QColor(0x6a, 0x0c, 0x0c), 1);
    lettering(p, QStringLiteral("Budusarana"), font(face::century, QFont::Bold),
              QRectF(3, 4, 64, 13), QColor(0x5a, 0x08, 0x08));
    return img;
}

QImage irudina()
{
    QImage img = shaded(72, 22, QColor(0xc8, 0x16, 0x22), QColor(0x90, 0x0a, 0x14));
    Painter p(img);
    // A small rising sun: the paper of the Sunday.
    const QPointF sun(10, 11);
    p.setPen(QPen(QColor(0xff, 0xd4, 0x2a), 1.1, Qt::SolidLine, Qt::RoundCap));
    // There are eight rays, 45 degrees apart. Each runs from radius 5.2 to 7.4, leaving a gap
    // around the disc of radius 3.8. For example, i = 2 gives a = π/2 and a ray from (10, 16.2) to
    // (10, 18.4).
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(sun + QPointF(std::cos(a) * 5.2, std::sin(a) * 5.2),
                   sun + QPointF(std::cos(a) * 7.4, std::sin(a) * 7.4));
    }
    // The ray pen is removed first so that the disc has no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd4, 0x2a));
    p.drawEllipse(sun, 3.8, 3.8);
    // The lettering starts at x 20, clear of the rays, which reach x 17.4.
    lettering(p, QStringLiteral("Irudina"), font(face::helvetica, QFont::Bold),
              QRectF(20, 4, 49, 14), Qt::white);
    return img;
}

QImage wijeya()
{
    QImage img = shaded(72, 22, QColor(0xff, 0xe2, 0x3a), QColor(0xf6, 0xbe, 0x10));
    Painter p(img);
    // Red bars 1.5 pixels high frame the top and bottom edges. The lettering box (y 2.5 to 19.5)
    // stays between them.
    p.fillRect(QRectF(0, 0, 72, 1.5), QColor(0xd0, 0x10, 0x1a));
    p.fillRect(QRectF(0, 20.5, 72, 1.5), QColor(0xd0, 0x10, 0x1a));
    lettering(p, QStringLiteral("විජය"), font(face::sinhalaSerif, QFont::Bold),
              QRectF(6, 2.5, 60, 17), QColor(0xd0, 0x10, 0x1a));
    return img;
}

QImage lankadeepa()
{
    QImage img = shaded(72, 22, QColor(0x12, 0x4a, 0xa8), QColor(0x07, 0x26, 0x66));
    Painter p(img);
    // An oil lamp's flame.
    p.setPen(Qt::NoPen);
    // The flame is shaded from pale yellow at y 4 to orange at y 18.
    QLinearGradient fire(QPointF(0, 4), QPointF(0, 18));
    fire.setColorAt(0, QColor(0xff, 0xf0, 0x80));
    fire.setColorAt(1, QColor(0xff, 0x6a, 0x00));
    p.setBrush(fire);
    p.drawPath(flamePath(QPointF(8, 15.5), 12));
    p.setBrush(QColor(0xf0, 0xb0, 0x30));
    // Qt angles are given in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 180 and sweeping 180 gives the lower half of the ellipse: a lamp bowl from y 16
    // to 19 under the flame.
    p.drawChord(QRectF(3, 13, 10, 6), 180 * 16, 180 * 16);
    lettering(p, QStringLiteral("Lankadeepa"), font(face::narrow, QFont::Bold),
              QRectF(16, 4, 53, 14), Qt::white);
    return img;
}

QImage lakbima()
{
    QImage img = shaded(72, 22, QColor(0x16, 0x8a, 0x48), QColor(0x06, 0x55, 0x28));
    Painter p(img);
    const QPainterPath t
        = fit(textPath(QStringLiteral("Lakbima"), font(face::bookman, QFont::DemiBold)),
              QRectF(4, 2, 64, 15));
    letter(p, t, Qt::white);
    // The underline takes its left edge and width from the fitted text's bounding box, so it spans
    // exactly the word, however fit scaled it.
    p.fillRect(QRectF(t.boundingRect().left(), 18.5, t.boundingRect().width(), 1.5),
               QColor(0xff, 0xd0, 0x30));
    return img;
}

QImage dinamina()
{
    QImage img = shaded(100, 30, Qt::white, QColor(0xf3, 0xf3, 0xf0));
    Painter p(img);
    lettering(p, QStringLiteral("Dinamina"), font(face::century, QFont::Bold), QRectF(6, 2, 88, 19),
              QColor(0xc4, 0x16, 0x1c));
    // There are two blue rules, 2 pixels and 0.8 pixels thick, under a lettering box that ends at
    // y 21.
    p.fillRect(QRectF(4, 23.5, 92, 2), QColor(0x1b, 0x3f, 0x8f));
    p.fillRect(QRectF(4, 26.5, 92, 0.8), QColor(0x1b, 0x3f, 0x8f));
    return img;
}

QImage divaina()
{
    // The lettering is drawn on a separate layer and only laid on buttonFace after p.end(), so
    // painting is finished before the layer is read.
    QImage layer = canvas(72, 22);
    Painter p(layer);
    const QPainterPath t
        = fit(textPath(QStringLiteral("Divaina"), font(face::roman, QFont::Bold, true)),
              QRectF(3, 1, 66, 16));
    letter(p, t, QColor(0x0a, 0x2a, 0x7a));
    QPainterPath swash(QPointF(6, 19.5));
    swash.cubicTo(QPointF(24, 17), QPointF(48, 21.5), QPointF(67, 18));
    // The swash is an open curve. Without NoBrush, the brush left by letter could fill it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xd0, 0x14, 0x20), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(swash);
    p.end();
    return flattenOn(layer, buttonFace);
}

QImage vidusara()
{
    // A long strip on an 89-pixel button: only its middle, columns 27 to 116, shows.
    QImage img = canvas(144, 22);
    Painter p(img);
    p.fillRect(bounds(img),
               horizontal(bounds(img), QColor(0x22, 0x16, 0x6a), QColor(0x6a, 0x2c, 0xa8)));
    // v is the part of the strip that the button shows. The atom and the lettering are placed
    // relative to it, so they stay on the button.
    const QRectF v = shown(144, 22, 89, 33, 2);
    atom(p, QPointF(v.left() + 8, 11), 7.2, QColor(0x6a, 0xf0, 0xff));
    QFont f = font(face::gothic, QFont::DemiBold);
    f.setLetterSpacing(QFont::PercentageSpacing, 108);
    // The lettering starts 18 pixels into the shown part, past the atom centred at 8 with radius
    // 7.2, and ends 1 pixel short of its right edge.
    lettering(p, QStringLiteral("VIDUSARA"), f, QRectF(v.left() + 18, 5, v.width() - 19, 12),
              Qt::white);
    return img;
}

QImage silumina()
{
    QImage img = canvas(72, 22);
    Painter p(img);
    // The cream fill covers the whole canvas, so no transparent pixel is left.
    p.fillRect(bounds(img), QColor(0xfb, 0xf3, 0xdc));
    rules(p, QRectF(2, 1.5, 68, 19), QColor(0x7d, 0x0e, 0x1d), 1);
    lettering(p, QStringLiteral("Silumina"), font(face::palatino, QFont::Bold),
              QRectF(4, 4, 64, 14), QColor(0x7d, 0x0e, 0x1d));
    return img;
}

QImage newsFirst()
{
    QImage img = shaded(76, 38, QColor(0x2a, 0x2a, 0x30), QColor(0x08, 0x08, 0x0a));
    Painter p(img);
    lettering(p, QStringLiteral("NEWS"), font(face::helvetica, QFont::Bold), QRectF(5, 11, 38, 16),
              Qt::white);
    // The gradient centre (55, 14) sits above and to the left of the badge centre (59, 19), which
    // gives a highlight.
    QRadialGradient badge(QPointF(55, 14), 20);
    badge.setColorAt(0, QColor(0xff, 0x4a, 0x3a));
    badge.setColorAt(1, QColor(0xb8, 0x08, 0x10));
    p.setPen(QPen(Qt::white, 1.4));
    p.setBrush(badge);
    p.drawEllipse(QPointF(59, 19), 14, 14);
    const QPainterPath one
        = runsPath({{QStringLiteral("1"), font(face::helvetica, QFont::Bold)},
                    {QStringLiteral("st"), font(face::helvetica, QFont::Bold), 0.6, 0.3}});
    // The "1st" box, x 49 to 69, lies inside the badge, which spans x 45 to 73.
    letter(p, fit(one, QRectF(49, 12, 20, 14)), Qt::white);
    return img;
}

QImage adaDerana()
{
    // Shown on an 89 x 33 button: columns 5 to 94.
    QImage img = canvas(100, 30);
    Painter p(img);
    p.fillRect(bounds(img),
               horizontal(bounds(img), QColor(0x06, 0x1a, 0x4a), QColor(0x10, 0x4c, 0xa8)));
    const QRectF v = shown(100, 30, 89, 33, 2);
    const QPointF c(v.left() + 10, 15);
    // A swirl of red and orange rings.
    p.setBrush(Qt::NoBrush);
    // Three arcs with radii 9, 7 and 5. The middle one is orange. Each spans 260 degrees, starting
    // at 30, 130 and 230, so their gaps fall at different places.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(i == 1 ? QColor(0xff, 0x9a, 0x10) : QColor(0xe8, 0x20, 0x20), 1.7));
        const double r = 9 - i * 2;
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), (30 + i * 100) * 16, 260 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd0, 0x30));
    p.drawEllipse(c, 2.4, 2.4);
    // The text starts 12 pixels right of the swirl's centre, beyond the outer ring's radius of 9.
    const double x = c.x() + 12;
    const QPainterPath ada = textPath(QStringLiteral("ADA"), font(face::helvetica, QFont::Bold));
    const QPainterPath derana
        = textPath(QStringLiteral("DERANA"), font(face::helvetica, QFont::Bold));
    // ADA fills the upper band, y 4 to 12. DERANA, in the band y 14 to 26, runs to the right edge
    // of the shown part.
    letter(p, fit(ada, QRectF(x, 4, 18, 8), Qt::AlignLeft | Qt::AlignVCenter),
           QColor(0xff, 0xc0, 0x30));
    letter(p, fit(derana, QRectF(x, 14, v.right() - x, 12), Qt::AlignLeft | Qt::AlignVCenter),
           Qt::white);
    return img;
}

} // namespace

// Appends twelve pictures: six JPEG and six GIF. paint calls this at both densities and requires
// each name once per pass, with each picture exactly twice its size at density 2.
void paintMastheads(QList<Picture> &out)
{
    out.append(jpeg(QStringLiteral("portal.Command1.picture"), rivira()));
    out.append(jpeg(QStringLiteral("portal.Command3.picture"), budusarana()));
    out.append(gif(QStringLiteral("portal.Command4.picture"), irudina(), 128));
    out.append(gif(QStringLiteral("portal.Command6.picture"), wijeya(), 128));
    out.append(gif(QStringLiteral("portal.Command7.picture"), lankadeepa(), 128));
    out.append(gif(QStringLiteral("portal.Command9.picture"), newsFirst(), 128));
    out.append(jpeg(QStringLiteral("portal.Command10.picture"), adaDerana()));
    out.append(jpeg(QStringLiteral("portal.lakbima.picture"), lakbima()));
    out.append(jpeg(QStringLiteral("portal.lankadeepa.picture"), dinamina()));
    out.append(gif(QStringLiteral("portal.rivira.picture"), divaina(), 64));
    out.append(gif(QStringLiteral("portal.silumina.picture"), vidusara(), 256));
    out.append(jpeg(QStringLiteral("portal.siyatha.picture"), silumina()));
}

} // namespace art

// SPDX-License-Identifier: GPL-3.0-or-later
// The product's own pictures: emblem, icon, titles, the title strip and its two buttons, the
// version script, and the about window's lettering and portrait.
#include "art.h"

#include <QFontMetricsF>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

// The part of a window's background that lies behind a control.
QImage behind(const QImage &background, int x, int y, int w, int h)
{
    const int k = int(background.devicePixelRatio());
    QImage part = background.copy(x * k, y * k, w * k, h * k);
    part.setDevicePixelRatio(k);
    return part.convertToFormat(QImage::Format_RGB32);
}

// Rainbow lettering with a dark outline and a hard shadow, readable on sky and on grey.
void rainbowLetters(QPainter &p, const QPainterPath &path, double outline)
{
    const QColor ink(0x10, 0x14, 0x40);
    shadow(p, path, QPointF(outline * 0.9, outline * 0.9), ink, outline);
    letter(p, path, rainbow(path.boundingRect()), ink, outline);
}

// Two-tone outlined lettering: a blue fill, a white outline and a fine dark edge.
void outlined(QPainter &p, const QPainterPath &path, const QColor &light, const QColor &deep,
              const QColor &edge, double white)
{
    letter(p, path, edge, edge, white + 0.9);
    letter(p, path, vertical(path.boundingRect(), light, deep), Qt::white, white);
}

QImage titleArtwork()
{
    QImage img = shaded(72, 22, QColor(0x1a, 0x1e, 0x5a), QColor(0x08, 0x0a, 0x2a));
    Painter p(img);
    emblem(p, QPointF(11, 11), 9.5, true);
    QFont f = font(face::gothic, QFont::DemiBold);
    f.setLetterSpacing(QFont::PercentageSpacing, 110);
    const QPainterPath t = fit(textPath(QStringLiteral("KELORA"), f), QRectF(24, 5.5, 45, 11));
    letter(p, t, rainbow(t.boundingRect()));
    return img;
}

QImage aboutButton()
{
    // The button is 57 pixels high: it shows the middle rows of the picture.
    QImage layer = canvas(144, 72);
    Painter p(layer);
    const QFont sinhala = font(face::sinhalaSans, QFont::Bold);
    const QFont latin = font(face::sans, QFont::Bold);
    const QPainterPath t = runsPath({{s(u"\u201c"), latin},
                                     {s(u"කෙලෝරා"), sinhala},
                                     {s(u"\u201d"), latin},
                                     {s(u" ගැන"), sinhala}});
    rainbowLetters(p, fit(t, QRectF(4, 17, 135, 38)), 1.4);
    p.end();
    return flattenOn(layer, buttonFace);
}

QImage heading()
{
    // Newspaper buttons overlap the picture's top corners and its right edge, and the
    // instruction image its last 12 rows: the lettering keeps clear of them.
    QImage layer = canvas(278, 100);
    Painter p(layer);
    const QPainterPath t = fit(textPath(s(u"සිංහල පුවත්පත්"), font(face::sinhalaSerif, QFont::Bold)),
                               QRectF(12, 20, 238, 62));
    rainbowLetters(p, t, 2.2);
    p.end();
    return flatten(layer, behind(portalBackground(), 360, 272, 278, 100), 0.35);
}

QImage instruction()
{
    QImage layer = canvas(278, 57);
    Painter p(layer);
    const QFont sinhala = font(face::sinhalaSans, QFont::Bold);
    const QFont latin = font(face::sans, QFont::Bold, true);
    const QPainterPath t = runsPath({{s(u"අවශ්\u200Dය පුවත්පත "), sinhala},
                                     {QStringLiteral("click"), latin, 1.05},
                                     {s(u" කරන්න"), sinhala}});
    rainbowLetters(p, fit(t, QRectF(5, 14, 266, 36)), 1.5);
    p.end();
    return flatten(layer, behind(portalBackground(), 368, 360, 278, 57), 0.35);
}

QImage titleButton(bool close)
{
    QImage img = canvas(35, 32);
    Painter p(img);
    const QRectF square(1.5, 1.5, 32, 29);
    p.fillRect(bounds(img), QColor(0x22, 0x22, 0x22));
    p.setPen(QPen(QColor(0x6a, 0x6a, 0x6a), 1));
    p.setBrush(vertical(square, QColor(0x3a, 0x3a, 0x3e), QColor(0x12, 0x12, 0x14)));
    p.drawRoundedRect(square, 3, 3);
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
    if (close) {
        p.drawLine(QPointF(11.5, 10), QPointF(23.5, 22));
        p.drawLine(QPointF(23.5, 10), QPointF(11.5, 22));
    } else {
        p.drawLine(QPointF(11, 20.5), QPointF(24, 20.5));
    }
    return img;
}

QImage titleStrip()
{
    QImage img = canvas(1277, 33);
    Painter p(img);
    p.fillRect(bounds(img), horizontal(bounds(img), Qt::black, QColor(0x3c, 0x3c, 0x40)));
    QLinearGradient gloss(QPointF(0, 0), QPointF(0, 33));
    gloss.setColorAt(0, QColor(255, 255, 255, 34));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 6));
    gloss.setColorAt(0.51, QColor(0, 0, 0, 0));
    gloss.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(bounds(img), gloss);
    p.fillRect(QRectF(0, 32, 1277, 1), QColor(0x70, 0x70, 0x74));
    // The window shows the strip from its 17th column on.
    emblem(p, QPointF(38, 16.5), 14.5, true);
    const QPainterPath t
        = fitHeight(runsPath({{QStringLiteral("Kelora"), font(face::sans, QFont::Bold)},
                              {QStringLiteral("  2.00"), font(face::sans, QFont::Bold)}}),
                    QRectF(60, 0, 300, 33), 13.5, Qt::AlignLeft | Qt::AlignVCenter);
    letter(p, t, Qt::white);
    return img;
}

QImage version()
{
    QImage layer = canvas(200, 47);
    Painter p(layer);
    // The emblem above it covers the picture's upper left corner: the script keeps to the right.
    const QPainterPath t = fit(textPath(QStringLiteral("Version 2.00"), font(face::chancery)),
                               QRectF(36, 8, 158, 34), Qt::AlignRight | Qt::AlignVCenter);
    letter(p, t, vertical(t.boundingRect(), QColor(0xc0, 0x18, 0x1c), QColor(0x78, 0x04, 0x08)),
           QColor(0xf4, 0xd8, 0xc8), 1.1);
    p.end();
    return flatten(layer, behind(splashBackground(), 232, 160, 200, 47), 0.35);
}

QImage backLabel()
{
    // The button is 169 x 41 pixels: it shows the picture's middle, from (7, 8).
    QImage layer = canvas(183, 58);
    Painter p(layer);
    const QColor deep(0x0a, 0x1e, 0x6a);
    const QColor light(0x2a, 0x52, 0xc8);
    QPainterPath arrow;
    arrow.moveTo(13, 29);
    arrow.lineTo(25, 19);
    arrow.lineTo(25, 25);
    arrow.lineTo(33, 25);
    arrow.lineTo(33, 33);
    arrow.lineTo(25, 33);
    arrow.lineTo(25, 39);
    arrow.closeSubpath();
    outlined(p, arrow, light, deep, deep, 1.3);
    const QPainterPath t = fit(textPath(s(u"කෙලෝරා වෙත ආපසු"), font(face::sinhalaSans, QFont::Bold)),
                               QRectF(38, 14, 133, 30));
    outlined(p, t, light, deep, deep, 1.4);
    p.end();
    return flattenOn(layer, buttonFace);
}

QImage credit()
{
    // Shown on the about window under the emblem and over the contact line, and on the back
    // button while it is held: kept crisp so it reads on both.
    QImage layer = canvas(225, 58);
    Painter p(layer);
    const QPainterPath t
        = runsPath({{QStringLiteral("Designed by "), font(face::sans, QFont::Bold, true), 0.72},
                    {QStringLiteral("Orvek"), font(face::serifDisplay, QFont::Bold, true)}});
    outlined(p, fit(t, QRectF(8, 17, 209, 30)), QColor(0x6a, 0xb8, 0xff), QColor(0x12, 0x44, 0xd0),
             QColor(0x06, 0x14, 0x50), 1.5);
    p.end();
    return flatten(layer, QImage(), 0.5);
}

QImage contact()
{
    QImage layer = canvas(187, 48);
    Painter p(layer);
    const QPainterPath t
        = runsPath({{QStringLiteral("E-mail: "), font(face::sans, QFont::Bold, true), 0.8},
                    {QStringLiteral("orvek@kelora.lk"), font(face::sans, QFont::Bold)}});
    outlined(p, fit(t, QRectF(6, 14, 175, 24)), QColor(0x6a, 0xb8, 0xff), QColor(0x12, 0x44, 0xd0),
             QColor(0x06, 0x14, 0x50), 1.3);
    p.end();
    return flatten(layer, behind(aboutBackground(), 144, 240, 187, 48), 0.35);
}

QImage portrait()
{
    QImage layer = canvas(72, 86);
    Painter p(layer);
    const QPointF c(36, 36);
    const double r = 34;
    QPainterPath circle;
    circle.addEllipse(c, r, r);
    p.save();
    p.setClipPath(circle);
    QRadialGradient sky(QPointF(28, 22), 50);
    sky.setColorAt(0, QColor(0x9a, 0xd0, 0xf4));
    sky.setColorAt(1, QColor(0x24, 0x58, 0x9a));
    p.fillRect(bounds(layer), sky);
    const QColor skin(0xc0, 0x84, 0x54);
    const QColor skinLight(0xde, 0xa8, 0x78);
    // Shirt and shoulders.
    QPainterPath shirt;
    shirt.moveTo(2, 86);
    shirt.cubicTo(4, 64, 16, 58, 28, 55);
    shirt.lineTo(44, 55);
    shirt.cubicTo(56, 58, 68, 64, 70, 86);
    shirt.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(QRectF(0, 55, 72, 20), QColor(0x1e, 0x7a, 0x7a), QColor(0x0c, 0x40, 0x44)));
    p.drawPath(shirt);
    // Neck and collar.
    p.setBrush(skin.darker(110));
    p.drawRect(QRectF(30, 44, 12, 13));
    p.setBrush(Qt::white);
    QPainterPath collar;
    collar.moveTo(28, 55);
    collar.lineTo(36, 64);
    collar.lineTo(44, 55);
    collar.lineTo(41, 54);
    collar.lineTo(36, 59);
    collar.lineTo(31, 54);
    collar.closeSubpath();
    p.drawPath(collar);
    // Ears, face, hair.
    p.setBrush(skin);
    p.drawEllipse(QPointF(22.5, 34), 2.6, 4);
    p.drawEllipse(QPointF(49.5, 34), 2.6, 4);
    QRadialGradient faceShade(QPointF(32, 28), 18);
    faceShade.setColorAt(0, skinLight);
    faceShade.setColorAt(1, skin);
    p.setBrush(faceShade);
    p.drawEllipse(QPointF(36, 33), 13, 16);
    QPainterPath hair;
    hair.moveTo(22.5, 32);
    hair.cubicTo(20, 14, 30, 12, 38, 13);
    hair.cubicTo(48, 13, 53, 20, 49.5, 32);
    hair.cubicTo(48, 24, 44, 21, 38, 21);
    hair.cubicTo(32, 22, 30, 19, 27, 22);
    hair.cubicTo(25, 24, 24, 27, 22.5, 32);
    p.setBrush(QColor(0x1a, 0x14, 0x10));
    p.drawPath(hair);
    // Features.
    p.setBrush(QColor(0x24, 0x18, 0x10));
    p.drawEllipse(QPointF(31, 33), 1.6, 1.4);
    p.drawEllipse(QPointF(41, 33), 1.6, 1.4);
    p.setPen(QPen(QColor(0x2a, 0x1c, 0x12), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28.5, 29.5), QPointF(33.5, 29));
    p.drawLine(QPointF(38.5, 29), QPointF(43.5, 29.5));
    p.setPen(QPen(skin.darker(140), 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 34), QPointF(35, 39));
    p.drawLine(QPointF(35, 39), QPointF(37, 39.5));
    p.setPen(QPen(QColor(0x8a, 0x3a, 0x2a), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(31, 38, 10, 6), 200 * 16, 140 * 16);
    p.restore();
    // A golden frame.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x6a, 0x48, 0x08), 3.4));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0xf0, 0xc8, 0x48), 1.8));
    p.drawEllipse(c, r, r);
    p.end();
    return flatten(layer, behind(aboutBackground(), 56, 80, 72, 86), 0.35);
}

QImage icon()
{
    QImage img = canvas(64, 64, Qt::black);
    Painter p(img);
    emblem(p, QPointF(32, 32), 31, true);
    p.end();
    return img;
}

// The emblem for the smallest icons, set on whole pixels: a ring of the figures' colours, a
// navy edge and the light disc with the title's first letter, which is all that can be read at
// these sizes.
void smallEmblem(QPainter &p, int size)
{
    const QColor navy(0x10, 0x1c, 0x5a);
    // The figures' colours of the larger emblem, clockwise from the top.
    const QColor colours[]
        = {QColor(0xe5, 0x2b, 0x2b), QColor(0xf5, 0x8a, 0x0b), QColor(0xf6, 0xd3, 0x1c),
           QColor(0x5c, 0xc2, 0x2b), QColor(0x1f, 0x9b, 0xe6), QColor(0x3b, 0x5b, 0xdb),
           QColor(0x8e, 0x44, 0xd0), QColor(0xe0, 0x48, 0xa8)};
    const QPointF c(size / 2.0, size / 2.0);
    const double outer = size / 2.0;
    const double ring = std::round(size * 0.14);
    const double disc = outer - ring - 1;
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawEllipse(c, outer, outer);
    // Eight sectors, 7 degrees apart and inset by 0.6 pixels, so that the navy beneath shows
    // as thin dividers and a rim.
    for (int i = 0; i < 8; ++i) {
        QPainterPath sector;
        sector.moveTo(c);
        sector.arcTo(
            QRectF(c.x() - outer + 0.6, c.y() - outer + 0.6, 2 * outer - 1.2, 2 * outer - 1.2),
            90 - 22.5 - i * 45 + 3.5, 45 - 7);
        sector.closeSubpath();
        p.setBrush(colours[i]);
        p.drawPath(sector);
    }
    p.setBrush(navy);
    p.drawEllipse(c, disc + 1, disc + 1);
    QRadialGradient face(c - QPointF(disc * 0.2, disc * 0.3), disc * 1.3);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(0xd8, 0xe6, 0xfc));
    p.setBrush(face);
    p.drawEllipse(c, disc, disc);
    // The letter is set by the font engine at a whole pixel size with full hinting, so that its
    // strokes fall on the pixel grid.
    QFont letterFont(face::sinhalaSans);
    letterFont.setWeight(QFont::Bold);
    letterFont.setPixelSize(int(std::round(disc * 1.35)));
    letterFont.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(letterFont);
    p.setPen(QColor(0x14, 0x3c, 0xb8));
    const QRectF ink = QFontMetricsF(letterFont).tightBoundingRect(s(u"ක"));
    p.drawText(QPointF(std::round(c.x() - ink.center().x()), std::round(c.y() - ink.center().y())),
               s(u"ක"));
}

} // namespace

QImage themeIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    Painter p(img);
    // Below 48 pixels the title and the figures would be a blur.
    if (size < 48)
        smallEmblem(p, size);
    else
        emblem(p, QPointF(size / 2.0, size / 2.0), size * 0.49, true);
    p.end();
    return img;
}

void paintMarks(QList<Picture> &out)
{
    out.append({QStringLiteral("portal.window.icon"), Format::Ico, icon(), 256, false, 0});
    out.append(gif(QStringLiteral("portal.Command8.picture"), titleArtwork(), 128));
    out.append(gif(QStringLiteral("portal.Command43.picture"), aboutButton(), 128));
    QImage emblemLayer = canvas(200, 203);
    {
        Painter p(emblemLayer);
        emblem(p, QPointF(100, 101.5), 99, false);
    }
    // The emblem stands on the portal's sky, the splash window's drapery and the about window's
    // waves: every outer edge is the dark ring or a figure's outline, kept crisp.
    out.append(
        gif(QStringLiteral("portal.Image1.picture"), flatten(emblemLayer, QImage(), 0.5), 256));
    out.append(gif(QStringLiteral("portal.Image2.picture"), heading(), 256));
    out.append(gif(QStringLiteral("portal.Image3.picture"), instruction(), 256));
    out.append(gif(QStringLiteral("portal.Image4.picture"), titleButton(true), 64));
    out.append(gif(QStringLiteral("portal.Image5.picture"), titleStrip(), 256));
    out.append(gif(QStringLiteral("portal.Image6.picture"), titleButton(false), 64));
    out.append(gif(QStringLiteral("splash.Image2.picture"), version(), 128));
    out.append(gif(QStringLiteral("about.Command1.picture"), backLabel(), 128));
    out.append(gif(QStringLiteral("about.Command1.second-picture"), credit(), 128));
    out.append(gif(QStringLiteral("about.Image3.picture"), portrait(), 256));
    out.append(gif(QStringLiteral("about.Image5.picture"), contact(), 128));
}

} // namespace art

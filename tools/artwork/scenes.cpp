// SPDX-License-Identifier: GPL-3.0-or-later
// The window backgrounds and the splash window's progress gradient.
#include "art.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double pi = std::numbers::pi;

// A soft white cumulus cloud: overlapping puffs, shaded underneath, edges softened.
void cloud(QPainter &p, QPointF centre, double width, double height, std::uint64_t seed)
{
    // The caller gives each cloud its own seed, so clouds of the same size still differ in the
    // placement and size of their puffs.
    Random rnd(seed);
    // The layer is wider and taller than the cloud so that the puffs' overhang and the blur fit
    // inside it. For example, a cloud 330 by 96 gets a 469 by 193 layer.
    const int size = int(width * 1.3 + 40);
    const int tall = int(height * 1.6 + 40);
    QImage layer = canvas(size, tall);
    Painter q(layer);
    QPainterPath puffs;
    // The puffs are centred 0.15 × height below the layer's middle because the central puffs rise
    // by up to 0.32 × height and, with their radius, would otherwise reach the top edge.
    const QPointF mid(size / 2.0, tall / 2.0 + height * 0.15);
    // There are at least 9 puffs for any non-negative width, so count - 1 below is never zero. A
    // width of 330 gives 9 + 8 = 17 puffs.
    const int count = 9 + int(width / 40);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1);
        const double x = mid.x() + (t - 0.5) * width * 0.85 + rnd.range(-8, 8);
        // hump is 0 at the two ends and 1 in the middle, so the middle puffs are both larger and
        // higher. With height 96, an end puff's radius starts from 0.28 × 96 ≈ 27 and the middle
        // one's from 0.62 × 96 ≈ 60, before the random factor.
        const double hump = std::sin(t * pi);
        const double r = height * (0.28 + 0.34 * hump) * rnd.range(0.8, 1.15);
        const double y = mid.y() - hump * height * 0.32 + rnd.range(-5, 5);
        // Each puff is stretched sideways by up to 35%, giving flatter, wider lobes.
        puffs.addEllipse(QPointF(x, y), r * rnd.range(1.0, 1.35), r);
    }
    // A flat base.
    puffs.addRoundedRect(
        QRectF(mid.x() - width * 0.45, mid.y() - height * 0.05, width * 0.9, height * 0.3),
        height * 0.15, height * 0.15);
    // Winding fill makes the overlapping ellipses and the base fill as one union. With odd-even
    // fill, the overlaps would be left as holes.
    puffs.setFillRule(Qt::WindingFill);
    const QRectF b = puffs.boundingRect();
    // The shading spans the path's own bounding box rather than the layer, so the lightest colour
    // lands on the cloud's top and the bluest on its underside, whatever the padding.
    QLinearGradient shade(QPointF(0, b.top()), QPointF(0, b.bottom()));
    shade.setColorAt(0, QColor(255, 255, 255));
    shade.setColorAt(0.55, QColor(250, 252, 255));
    shade.setColorAt(1, QColor(196, 210, 230));
    q.setPen(Qt::NoPen);
    q.setBrush(shade);
    q.drawPath(puffs);
    // The painter on the layer must finish before the layer is blurred and copied.
    q.end();
    // Only the separate layer is blurred, so the edges soften without smearing the sky beneath.
    layer = blur(layer, 2);
    p.drawImage(QPointF(centre.x() - size / 2.0, centre.y() - tall / 2.0), layer);
}

// A shooting star: a bright head with a tapering tail.
void shootingStar(QPainter &p, QPointF head, QPointF tailEnd, double width)
{
    // The pen and brush are changed below, and save/restore hands the caller's painter back as it
    // was.
    p.save();
    const QPointF d = tailEnd - head;
    const double len = std::hypot(d.x(), d.y());
    // n is the tail's direction turned a quarter turn and scaled to length 1. For the head
    // (246,166) and tail end (392,126): d = (146,-40), len ≈ 151.4, n ≈ (0.26, 0.96).
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath tail;
    // The tail is a triangle whose base is width across at the head and whose point is at tailEnd.
    tail.moveTo(head + n * width / 2);
    tail.lineTo(tailEnd);
    tail.lineTo(head - n * width / 2);
    tail.closeSubpath();
    // The gradient runs along the tail, opaque at the head and fully transparent at the tail's
    // point.
    QLinearGradient g(head, tailEnd);
    g.setColorAt(0, QColor(255, 255, 240, 255));
    g.setColorAt(0.25, QColor(255, 250, 200, 190));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(tail);
    // The glow and then the white star are drawn after the tail, so they cover its blunt base.
    QRadialGradient glow(head, width * 3.2);
    glow.setColorAt(0, QColor(255, 255, 255, 255));
    glow.setColorAt(0.3, QColor(255, 250, 210, 170));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glow);
    p.drawEllipse(head, width * 3.2, width * 3.2);
    p.setBrush(Qt::white);
    p.drawPath(starPath(head, width * 2.6, width * 0.55, 0.3));
    p.restore();
}

// The silhouette of the main hill, from the left edge to the right edge.
QPainterPath hillPath(int w, int h)
{
    QPainterPath hill;
    // The coordinates are fixed for a 1600 × 1200 picture; w and h only place the far right end
    // and the bottom. The path starts and ends 10 px outside the picture so that no antialiased
    // edge shows at the borders. The crest, the smallest y, is near (452,478).
    hill.moveTo(-10, 606);
    hill.cubicTo(140, 548, 300, 484, 452, 478);
    hill.cubicTo(600, 472, 690, 500, 760, 520);
    hill.cubicTo(900, 560, 1100, 600, 1300, 640);
    hill.cubicTo(1420, 664, 1520, 676, w + 10, 690);
    hill.lineTo(w + 10, h + 10);
    hill.lineTo(-10, h + 10);
    hill.closeSubpath();
    return hill;
}

QImage paintLandscape()
{
    const int w = 1600;
    const int h = 1200;
    QImage img = canvas(w, h, Qt::black);
    Painter p(img);

    // Sky: deep blue overhead, paler towards the horizon.
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 760));
    sky.setColorAt(0, QColor(0x16, 0x4a, 0xa8));
    sky.setColorAt(0.35, QColor(0x2f, 0x74, 0xd0));
    sky.setColorAt(0.7, QColor(0x6f, 0xaf, 0xe8));
    sky.setColorAt(1, QColor(0xc4, 0xe4, 0xfa));
    // Beyond y = 760 the gradient keeps its last colour, but the hills cover that part anyway.
    p.fillRect(bounds(img), sky);

    // A few faint stars, for the shooting stars to belong to.
    Random stars(7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        // Stars are kept to the top band of the sky, from 30 to 260 px, above the clouds' lower
        // rows.
        const QPointF at(stars.range(0, w), stars.range(30, 260));
        p.setBrush(QColor(255, 255, 255, int(stars.range(60, 150))));
        p.drawEllipse(at, 1.1, 1.1);
    }

    // Clouds.
    const struct
    {
        // Each entry gives a cloud's centre (x, y) and its width and height.
        double x, y, w, h;
    } clouds[] = {{560, 88, 330, 96},   {120, 40, 260, 70},   {905, 60, 300, 80},
                  {300, 262, 200, 56},  {560, 420, 180, 44},  {1260, 150, 420, 120},
                  {1480, 420, 280, 80}, {1060, 330, 260, 70}, {260, 720, 200, 50}};
    // The seeds 100 to 108 are handed out in table order, so reordering the entries changes each
    // cloud's shape.
    std::uint64_t seed = 100;
    for (const auto &c : clouds)
        cloud(p, QPointF(c.x, c.y), c.w, c.h, seed++);

    // Each tail end lies to the right of and above its head, so both stars appear to fall towards
    // the lower left.
    shootingStar(p, QPointF(246, 166), QPointF(392, 126), 4.2);
    shootingStar(p, QPointF(652, 170), QPointF(790, 138), 3.6);

    // Far hills behind the main one, hazy.
    QPainterPath far;
    // The far hill is drawn before the main hill, which then covers its left part, leaving only
    // the hazy ridge on the right visible.
    far.moveTo(700, h);
    far.lineTo(700, 600);
    far.cubicTo(900, 540, 1100, 520, 1280, 548);
    far.cubicTo(1420, 570, 1520, 540, w + 10, 520);
    far.lineTo(w + 10, h);
    far.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(
        vertical(QRectF(0, 520, w, 200), QColor(0x6f, 0xa8, 0x7a), QColor(0x4d, 0x8c, 0x5a)));
    p.drawPath(far);

    // The main hill.
    const QPainterPath hill = hillPath(w, h);
    QLinearGradient grass(QPointF(0, 470), QPointF(0, h));
    grass.setColorAt(0, QColor(0x74, 0xc9, 0x3e));
    grass.setColorAt(0.25, QColor(0x4f, 0xae, 0x2c));
    grass.setColorAt(1, QColor(0x25, 0x6e, 0x18));
    p.setBrush(grass);
    p.drawPath(hill);
    // Sunlight from the upper left.
    QRadialGradient sun(QPointF(380, 480), 700);
    sun.setColorAt(0, QColor(255, 255, 190, 70));
    sun.setColorAt(1, QColor(255, 255, 190, 0));
    p.setBrush(sun);
    p.drawPath(hill);

    // Grass blades, denser and finer near the crest.
    p.setClipPath(hill);
    Random blades(11);
    for (int i = 0; i < 26000; ++i) {
        const double x = blades.range(-10, w + 10);
        const double y = blades.range(470, h);
        // depth runs from 0 at y = 470 to 1 at the bottom. At y = 835, depth is 0.5, so a blade is
        // 6.6 to 10.2 px long and its pen is 1.6 px wide. Lower blades thus look nearer.
        const double depth = (y - 470) / (h - 470);
        const double len = 3 + depth * 12 * blades.range(0.6, 1.2);
        const double lean = blades.range(-0.35, 0.35);
        const QColor c = mix(QColor(0x9a, 0xe0, 0x5a), QColor(0x1c, 0x5a, 0x12), blades.unit());
        // Each blade is drawn at alpha 150, so overlapping blades build up the colour.
        p.setPen(QPen(QColor(c.red(), c.green(), c.blue(), 150), 1 + depth * 1.2, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + lean * len, y - len));
    }
    // Small flowers in the grass.
    for (int i = 0; i < 700; ++i) {
        const double x = blades.range(0, w);
        const double y = blades.range(560, h);
        // Every third flower, 234 of the 700, is white, and the rest are yellow.
        const QColor c = i % 3 == 0 ? QColor(255, 255, 255) : QColor(0xff, 0xd8, 0x2a);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // The radius grows from 0.8 px at y = 560 to 3.0 px at y = 1200, where 640 is the span
        // between the two.
        const double r = 0.8 + (y - 560) / 640 * 2.2;
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // Clipping is turned off so that the tree's crown can rise above the hill's outline.
    p.setClipping(false);

    // The lone tree on the hill's shoulder.
    const QPointF base(742, 522);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x4a, 0x10, 120));
    // The shadow is set 18 px to the right of the trunk, away from the light in the upper left.
    p.drawEllipse(QPointF(base.x() + 18, base.y() + 4), 62, 9);
    QPainterPath trunk;
    // The outline climbs the trunk's left side, goes out along the left branch and back, up and
    // down the middle leader, out along the right branch, and then down the right side to the
    // base.
    trunk.moveTo(base + QPointF(-13, 2));
    trunk.cubicTo(base + QPointF(-6, -6), base + QPointF(-7, -30), base + QPointF(-9, -58));
    trunk.lineTo(base + QPointF(-34, -86));
    trunk.lineTo(base + QPointF(-28, -90));
    trunk.lineTo(base + QPointF(-3, -66));
    trunk.lineTo(base + QPointF(0, -96));
    trunk.lineTo(base + QPointF(6, -96));
    trunk.lineTo(base + QPointF(6, -68));
    trunk.lineTo(base + QPointF(30, -92));
    trunk.lineTo(base + QPointF(35, -86));
    trunk.lineTo(base + QPointF(9, -56));
    trunk.cubicTo(base + QPointF(7, -30), base + QPointF(6, -6), base + QPointF(14, 2));
    trunk.closeSubpath();
    // Only the rectangle's horizontal extent matters: the brown shades from the trunk's left side
    // to its right across the 28 px.
    p.setBrush(horizontal(QRectF(base.x() - 14, 0, 28, 1), QColor(0x6b, 0x45, 0x22),
                          QColor(0x3a, 0x24, 0x10)));
    p.drawPath(trunk);
    Random leaves(23);
    const QPointF crown(base.x() + 2, base.y() - 108);
    for (int layer = 0; layer < 3; ++layer) {
        for (int i = 0; i < 26; ++i) {
            const double a = leaves.range(0, 2 * pi);
            // Taking the square root of a uniform value spreads the leaf clusters evenly over the
            // 62 × 40 ellipse's area instead of bunching them at the centre.
            const double d = std::sqrt(leaves.unit());
            const QPointF at = crown + QPointF(std::cos(a) * d * 62, std::sin(a) * d * 40);
            // Each layer's clusters are 3 px smaller than the last, so the third layer's run from
            // 10 to 20 px.
            const double r = leaves.range(16, 26) - layer * 3;
            // Moving each gradient's centre up and to the left makes every cluster bright towards
            // the light and dark on its far side.
            const QPointF light = at + QPointF(-r * 0.45, -r * 0.5);
            QRadialGradient g(light, r * 1.5);
            const QColor top = layer == 0 ? QColor(0x2f, 0x7a, 0x22)
                : layer == 1              ? QColor(0x4a, 0x9c, 0x2c)
                                          : QColor(0x78, 0xc4, 0x40);
            g.setColorAt(0, top.lighter(125));
            g.setColorAt(1, top.darker(170));
            p.setBrush(g);
            // Nearer layers sit a little higher and to the upper left, where the light comes from.
            p.drawEllipse(at - QPointF(layer * 4, layer * 6), r, r * 0.9);
        }
    }
    p.end();
    // Format_RGB32 has no alpha channel, so the returned picture is fully opaque.
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage paintSplash()
{
    const int w = 600;
    const int h = 480;
    QImage img = canvas(w, h, QColor(0x18, 0x18, 0x1a));
    Painter p(img);
    p.fillRect(bounds(img),
               vertical(bounds(img), QColor(0x26, 0x26, 0x2a), QColor(0x10, 0x10, 0x12)));

    // Drapery: long soft folds running from the upper left to the lower right.
    QImage folds = canvas(w, h);
    Painter q(folds);
    Random rnd(31);
    for (int i = 0; i < 70; ++i) {
        // The slope drops a fold by up to 0.65 × 640 ≈ 416 px across the picture, so folds that
        // start up to 300 px above the top still cross it.
        const double y0 = rnd.range(-300, h + 40);
        const double amp = rnd.range(10, 40);
        const double freq = rnd.range(0.004, 0.011);
        const double phase = rnd.range(0, 2 * pi);
        const double slope = rnd.range(0.35, 0.65);
        const int grey = int(rnd.range(70, 150));
        const double width = rnd.range(3, 16);
        QPainterPath fold;
        // A point every 8 px is enough to follow the wave's long period, which is at least about
        // 570 px.
        for (int x = -20; x <= w + 20; x += 8) {
            const double y = y0 + slope * x + amp * std::sin(freq * x + phase);
            if (x == -20)
                fold.moveTo(x, y);
            else
                fold.lineTo(x, y);
        }
        q.setBrush(Qt::NoBrush);
        // A grey of at most 149 plus 6 stays within the 0–255 range.
        q.setPen(QPen(QColor(grey, grey, grey + 6, int(rnd.range(40, 110))), width, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        q.drawPath(fold);
    }
    q.end();
    p.drawImage(0, 0, blur(folds, 3));

    // Sweeping red light lines, glowing, towards the lower right.
    QImage glow = canvas(w, h);
    QImage lines = canvas(w, h);
    Painter g(glow);
    Painter l(lines);
    Random red(47);
    // Each sweep is drawn twice: wide and faint on the glow layer, which is blurred later, and
    // thin and bright on the lines layer, which stays sharp.
    for (int i = 0; i < 9; ++i) {
        const QPointF start(red.range(-80, 200), red.range(-40, 160));
        const QPointF end(w + red.range(0, 80), h - red.range(-60, 220));
        const QPointF c1 = start + QPointF(red.range(120, 260), red.range(-60, 40));
        const QPointF c2 = end - QPointF(red.range(200, 320), red.range(80, 200));
        QPainterPath sweep(start);
        sweep.cubicTo(c1, c2, end);
        const int bright = int(red.range(170, 255));
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(QColor(bright, 20, 16, 90), red.range(6, 12), Qt::SolidLine, Qt::RoundCap));
        g.drawPath(sweep);
        l.setPen(QPen(QColor(255, int(red.range(40, 110)), 60, 230), red.range(0.8, 1.8),
                      Qt::SolidLine, Qt::RoundCap));
        l.drawPath(sweep);
    }
    g.end();
    l.end();
    // Plus mode adds each layer's colour to the folds, so the red brightens what it crosses and
    // overlapping lines grow brighter instead of covering one another.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(0, 0, blur(glow, 5));
    p.drawImage(0, 0, lines);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage paintAbout()
{
    const int w = 1024;
    const int h = 720;
    QImage img = canvas(w, h, Qt::black);
    Painter p(img);

    // Waves: bands rising from the lower left to the upper right, red on black.
    Random rnd(59);
    for (int i = 0; i < 16; ++i) {
        // Successive bands are 78 px apart. The edge at x = 0 for band 0 lies near y = 200 and
        // falls by 0.55 px for every pixel to the right, reaching about -363 at x = 1024.
        const double offset = -520 + i * 78 + rnd.range(-20, 20);
        const double amp = rnd.range(26, 60);
        const double freq = rnd.range(0.005, 0.009);
        const double phase = rnd.range(0, 2 * pi);
        const double thick = rnd.range(18, 56);
        auto edge = [&](double x, double extra) {
            return offset + h - 0.55 * x + amp * std::sin(freq * x + phase) + extra;
        };
        QPainterPath band;
        band.moveTo(-10, edge(-10, 0));
        // The path runs along the top edge from left to right and comes back along the lower edge,
        // which lies 0.6 to 1.0 × thick below, so the band closes as a single polygon.
        for (int x = 0; x <= w + 10; x += 10)
            band.lineTo(x, edge(x, 0));
        for (int x = w + 10; x >= -10; x -= 10)
            band.lineTo(x, edge(x, thick * (0.6 + 0.4 * std::sin(0.004 * x + i))));
        band.closeSubpath();
        // Bands 1, 4, 7, 10 and 13 are dark, and the other 11 are bright. A random value is drawn
        // only for the bright ones, which shifts the draws that follow.
        const bool bright = i % 3 != 1;
        const QColor core = bright ? QColor(int(rnd.range(150, 215)), 10, 16) : QColor(60, 4, 6);
        QLinearGradient shade(QPointF(0, offset + h - 300), QPointF(0, offset + h + 60));
        shade.setColorAt(0, core.darker(300));
        shade.setColorAt(0.5, core);
        shade.setColorAt(1, core.darker(260));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.setOpacity(rnd.range(0.55, 0.9));
        p.drawPath(band);
        // A thin highlight along the band's crest.
        QPainterPath crest;
        crest.moveTo(-10, edge(-10, 2));
        for (int x = 0; x <= w + 10; x += 10)
            crest.lineTo(x, edge(x, 2));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 90, 80, bright ? 150 : 60), 1.2));
        p.drawPath(crest);
        // The opacity is reset after the crest so that the dimming and the sphere are painted
        // fully opaque.
        p.setOpacity(1);
    }
    // Darken the upper left, where the window's lettering stands.
    QRadialGradient dim(QPointF(220, 140), 420);
    dim.setColorAt(0, QColor(0, 0, 0, 150));
    dim.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(dim);
    // The dim gradient is painted over the whole picture, but it is fully transparent beyond 420
    // px from its centre.
    p.drawRect(bounds(img));

    // The red sphere, upper right.
    const QPointF c(846, 160);
    const double r = 104;
    QRadialGradient halo(c, r * 1.8);
    // With the first stop at 0.5, the halo is uniformly red out to 94 px, and the 104 px ball
    // covers that part, leaving only the fading ring outside it.
    halo.setColorAt(0.5, QColor(255, 40, 30, 90));
    halo.setColorAt(1, QColor(255, 40, 30, 0));
    p.setBrush(halo);
    p.drawEllipse(c, r * 1.8, r * 1.8);
    // The gradient's centre is moved about 40 px up and to the left, giving a highlight there. Its
    // 151 px radius lets the far edge reach the darkest stop.
    QRadialGradient ball(c - QPointF(r * 0.38, r * 0.42), r * 1.45);
    ball.setColorAt(0, QColor(0xff, 0xa0, 0x90));
    ball.setColorAt(0.18, QColor(0xf0, 0x30, 0x28));
    ball.setColorAt(0.65, QColor(0xa8, 0x08, 0x0c));
    ball.setColorAt(1, QColor(0x30, 0x00, 0x02));
    p.setBrush(ball);
    p.drawEllipse(c, r, r);

    // The artist's small signature, lower left.
    const QPainterPath sig = fit(textPath(QStringLiteral("Orvek"), font(face::chancery)),
                                 QRectF(26, 676, 80, 26), Qt::AlignLeft | Qt::AlignVCenter);
    // The signature's lettering is fitted into an 80 × 26 box, and the flourish below it is drawn
    // as a separate stroke.
    letter(p, sig, QColor(0xd8, 0xc8, 0xc0, 210));
    p.setPen(QPen(QColor(0xd8, 0xc8, 0xc0, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath flourish(QPointF(30, 705));
    flourish.cubicTo(QPointF(60, 712), QPointF(100, 698), QPointF(118, 702));
    p.drawPath(flourish);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage paintGradient()
{
    const int w = 598;
    const int h = 58;
    const int k = density();
    // The pixel size is density times the picture size, and the pixel ratio set below makes it lay
    // out as 598 × 58.
    QImage img(w * k, h * k, QImage::Format_RGB32);
    img.setDevicePixelRatio(k);
    const QColor top(0x0a, 0x08, 0x08);
    const QColor bottom(0x80, 0x0c, 0x0c);
    for (int y = 0; y < img.height(); ++y) {
        // The row's centre in the picture's own rows, so that each pair of rows at density 2
        // averages to the row of density 1.
        const double row = (y + 0.5) / k - 0.5;
        // Row 57 (h - 1) gets the bottom colour. The clamp keeps the outer half-rows of the top
        // and bottom at the end colours.
        const double t = std::clamp(row / (h - 1), 0.0, 1.0);
        const QRgb c = qRgb(int(std::lround(top.red() + (bottom.red() - top.red()) * t)),
                            int(std::lround(top.green() + (bottom.green() - top.green()) * t)),
                            int(std::lround(top.blue() + (bottom.blue() - top.blue()) * t)));
        // Format_RGB32 stores one 32-bit QRgb per pixel, so a scan line can be filled as an array
        // of QRgb values.
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        std::fill(line, line + img.width(), c);
    }
    return img;
}

} // namespace

namespace {

// Each background is painted once per density: the pictures that lie on it are blended
// towards it.
const QImage &background(QImage (*paint)(), QImage (&painted)[3])
{
    // painted has three slots, so density() must return 0, 1 or 2. A null image marks a slot whose
    // density has not been painted yet.
    QImage &image = painted[density()];
    if (image.isNull())
        image = paint();
    return image;
}

} // namespace

const QImage &portalBackground()
{
    // Each background has its own static cache, which lives for the whole program, so the returned
    // references stay valid.
    static QImage painted[3];
    return background(paintLandscape, painted);
}

const QImage &splashBackground()
{
    static QImage painted[3];
    return background(paintSplash, painted);
}

const QImage &aboutBackground()
{
    static QImage painted[3];
    return background(paintAbout, painted);
}

void paintScenes(QList<Picture> &out)
{
    // The pictures are appended to out without clearing it first. The three backgrounds come from
    // their caches, while the gradient is painted anew on each call.
    out.append({QStringLiteral("portal.window.picture"), Format::Jpeg, portalBackground(), 256,
                false, 86});
    out.append({QStringLiteral("splash.window.picture"), Format::Jpeg, splashBackground(), 256,
                false, 88});
    out.append(
        {QStringLiteral("about.window.picture"), Format::Jpeg, aboutBackground(), 256, false, 88});
    out.append(
        {QStringLiteral("splash.Picture1.picture"), Format::Gif, paintGradient(), 64, false});
}

} // namespace art

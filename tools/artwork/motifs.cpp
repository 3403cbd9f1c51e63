// SPDX-License-Identifier: GPL-3.0-or-later
// Small drawn motifs shared by several pictures, and the product's emblem.
#include "art.h"

#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double pi = std::numbers::pi;

QPointF polar(QPointF centre, double radius, double angle)
{
    return centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

} // namespace

// Draws an eight-spoked wheel centred on c. The knobs sit at 1.02 r with radius 0.13 r, so the
// drawing reaches about 1.15 r from c. Painter state is saved and restored, so pen and brush
// changes stay local.
void dharmaWheel(QPainter &p, QPointF c, double r, const QColor &metal, const QColor &edge)
{
    p.save();
    // Outline width grows with r but never drops below 0.8, so small wheels keep a visible edge: r
    // = 10 gives 0.8, r = 40 gives 2.
    const double ew = std::max(0.8, r * 0.05);
    // Knobs beyond the rim, at the spokes' ends.
    for (int i = 0; i < 8; ++i) {
        // Angles start at -pi/2, so the first knob is straight up and the rest follow every 45
        // degrees, the same angles the spokes use. Knobs are drawn before the rim, so the rim
        // covers their inner parts.
        const QPointF k = polar(c, r * 1.02, i * pi / 4 - pi / 2);
        p.setPen(QPen(edge, ew));
        p.setBrush(metal);
        p.drawEllipse(k, r * 0.13, r * 0.13);
    }
    // Rim.
    QPainterPath rim;
    // With the odd-even fill rule, two concentric circles leave only the band between 0.74 r and
    // 0.92 r filled, so the rim is a ring with the spokes showing inside it.
    rim.addEllipse(c, r * 0.92, r * 0.92);
    rim.addEllipse(c, r * 0.74, r * 0.74);
    rim.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(edge, ew));
    p.setBrush(metal);
    p.drawPath(rim);
    // Spokes.
    for (int i = 0; i < 8; ++i) {
        // Same angle sequence as the knobs, so each spoke points at a knob.
        const double a = i * pi / 4 - pi / 2;
        QPainterPath spoke;
        const QPointF dir(std::cos(a), std::sin(a));
        // Unit vector perpendicular to the spoke, used to push its two long sides apart.
        const QPointF side(-dir.y(), dir.x());
        const double w = r * 0.06;
        // Each spoke is a quadrilateral from 0.2 r to 0.76 r. It is wider at the hub end
        // (half-width 1.6 w) than at the rim end (w), so it tapers outwards. With r = 50, w is 3
        // and the half-widths are 4.8 and 3. The outer end passes the rim's inner edge at 0.74 r,
        // so no gap shows.
        spoke.moveTo(c + dir * r * 0.2 + side * w * 1.6);
        spoke.lineTo(c + dir * r * 0.76 + side * w);
        spoke.lineTo(c + dir * r * 0.76 - side * w);
        spoke.lineTo(c + dir * r * 0.2 - side * w * 1.6);
        spoke.closeSubpath();
        p.drawPath(spoke);
    }
    // Hub.
    p.drawEllipse(c, r * 0.24, r * 0.24);
    // Solid centre in the edge colour, with no outline.
    p.setBrush(edge);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r * 0.08, r * 0.08);
    p.restore();
}

// Draws a roundel ringed with lotus petals, using fixed gold and maroon colours. Petal tips reach
// exactly r from c.
void stateEmblem(QPainter &p, QPointF c, double r)
{
    p.save();
    const QColor gold(0xe8, 0xb0, 0x20);
    const QColor deepGold(0xa8, 0x6a, 0x08);
    const QColor maroon(0x7a, 0x10, 0x18);
    // Sixteen lotus petals around the roundel.
    for (int i = 0; i < 16; ++i) {
        // Sixteen petals at pi/8 intervals, starting at angle 0, which points to the right.
        const double a = i * pi / 8;
        QPainterPath petal;
        const QPointF tip = polar(c, r, a);
        // Each petal starts at a base point at 0.6 r, 0.2 rad to one side of its axis. It curves
        // through control points at 0.92 r to the tip at r, then back to a base point 0.2 rad on
        // the other side. The roundel drawn later covers the bases out to 0.68 r.
        petal.moveTo(polar(c, r * 0.6, a - 0.2));
        petal.quadTo(polar(c, r * 0.92, a - 0.16), tip);
        petal.quadTo(polar(c, r * 0.92, a + 0.16), polar(c, r * 0.6, a + 0.2));
        petal.closeSubpath();
        p.setPen(QPen(deepGold, std::max(0.6, r * 0.04)));
        // Petals alternate: odd i use plain gold, even i gold lightened by 15 percent.
        p.setBrush(i % 2 ? gold : gold.lighter(115));
        p.drawPath(petal);
    }
    // The roundel: gold ring, maroon field, golden sun.
    QRadialGradient ring(c, r * 0.7);
    // The gradient's radius of 0.7 r is just beyond the ring's 0.68 r, so the ring's edge comes
    // out close to plain gold.
    ring.setColorAt(0, gold.lighter(130));
    ring.setColorAt(1, gold);
    p.setPen(QPen(deepGold, std::max(0.6, r * 0.04)));
    p.setBrush(ring);
    p.drawEllipse(c, r * 0.68, r * 0.68);
    p.setBrush(maroon);
    // The maroon field stops at 0.52 r, leaving a gold band from 0.52 r to 0.68 r.
    p.drawEllipse(c, r * 0.52, r * 0.52);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // Twelve triangular rays at 30-degree intervals. Each tip is at 0.44 r and each base sits at
    // 0.2 r, spanning 0.22 rad either side. The sun disc of radius 0.2 r is drawn last and covers
    // the bases.
    for (int i = 0; i < 12; ++i) {
        const double a = i * pi / 6;
        QPainterPath ray;
        ray.moveTo(polar(c, r * 0.44, a));
        ray.lineTo(polar(c, r * 0.2, a - 0.22));
        ray.lineTo(polar(c, r * 0.2, a + 0.22));
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.drawEllipse(c, r * 0.2, r * 0.2);
    p.restore();
}

void globe(QPainter &p, QPointF c, double r, const QColor &sea, const QColor &lines)
{
    p.save();
    // The gradient centre is shifted up and left by 0.35 r to place the highlight there. A radius
    // of 1.4 r carries the shading past the far edge of the sphere.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    g.setColorAt(0, sea.lighter(160));
    g.setColorAt(1, sea);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lines, std::max(0.6, r * 0.06)));
    // Meridians are full-height ellipses with half-widths 0.35 r and 0.72 r. The straight vertical
    // line below stands in for the central meridian.
    for (double k : {0.35, 0.72})
        p.drawEllipse(c, r * k, r);
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    for (double k : {-0.5, 0.0, 0.5}) {
        const double y = c.y() + k * r;
        // Half-chord of the circle at height k·r is r·sqrt(1 − k²), so each parallel ends on the
        // outline. At k = ±0.5 the half-length is about 0.87 r.
        const double half = r * std::sqrt(1 - k * k);
        p.drawLine(QPointF(c.x() - half, y), QPointF(c.x() + half, y));
    }
    // The outline is drawn last, thicker and darker than the grid, so it covers the ends of the
    // lines.
    p.setPen(QPen(lines.darker(130), std::max(0.8, r * 0.08)));
    p.drawEllipse(c, r, r);
    p.restore();
}

// Three orbit ellipses with half-axes r and 0.36 r, rotated by 0, 60 and 120 degrees about c, with
// a filled nucleus on top.
void atom(QPainter &p, QPointF c, double r, const QColor &colour)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, std::max(0.8, r * 0.09)));
    for (int i = 0; i < 3; ++i) {
        // The inner save and restore undo each translate and rotate, so the rotations do not add
        // up from one orbit to the next.
        p.save();
        p.translate(c);
        p.rotate(i * 60);
        p.drawEllipse(QPointF(0, 0), r, r * 0.36);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, r * 0.16, r * 0.16);
    p.restore();
}

// Returns a closed star with ten vertices. Even vertices lie at the outer radius and odd ones at
// the inner radius, 36 degrees apart. The first outer point is straight up, rotated by turn
// radians.
QPainterPath starPath(QPointF c, double outer, double inner, double turn)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double a = -pi / 2 + turn + i * pi / 5;
        const QPointF pt = polar(c, i % 2 ? inner : outer, a);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}

void stethoscope(QPainter &p, const QRectF &b, const QColor &tube, const QColor &metal)
{
    p.save();
    // u is a tenth of b's width. Earpieces and the chest piece are sized in u, while the joint and
    // the lower tube follow b's height.
    const double u = b.width() / 10;
    const QPointF earL(b.left() + 2 * u, b.top() + 0.6 * u);
    const QPointF earR(b.left() + 6 * u, b.top() + 0.6 * u);
    const QPointF joint(b.left() + 4 * u, b.top() + b.height() * 0.5);
    QPainterPath tubes;
    tubes.moveTo(earL);
    // The two ear tubes curve down and outwards from the earpieces and meet at the joint, halfway
    // down b.
    tubes.cubicTo(earL + QPointF(-0.6 * u, 2.2 * u), joint + QPointF(-2.2 * u, -0.8 * u), joint);
    tubes.moveTo(earR);
    tubes.cubicTo(earR + QPointF(0.6 * u, 2.2 * u), joint + QPointF(2.2 * u, -0.8 * u), joint);
    const QPointF chest(b.right() - 1.6 * u, b.bottom() - 3.2 * u);
    tubes.moveTo(joint);
    // One tube runs from the joint to 1.4 u below the chest piece's centre. The chest piece drawn
    // later covers that end.
    tubes.cubicTo(joint + QPointF(0, b.height() * 0.5), chest + QPointF(-0.5 * u, 3.6 * u),
                  chest + QPointF(0, 1.4 * u));
    p.setBrush(Qt::NoBrush);
    // Round caps and joins keep the thick tube ends and the meeting point at the joint smooth.
    p.setPen(QPen(tube, 0.75 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tubes);
    p.setPen(QPen(metal.darker(150), 0.3 * u));
    p.setBrush(metal);
    p.drawEllipse(earL, 0.55 * u, 0.55 * u);
    p.drawEllipse(earR, 0.55 * u, 0.55 * u);
    // Highlight offset up and left of the chest piece. A darker inner disc of 0.6 u follows as the
    // diaphragm.
    QRadialGradient g(chest - QPointF(0.5 * u, 0.5 * u), 2 * u);
    g.setColorAt(0, metal.lighter(140));
    g.setColorAt(1, metal.darker(120));
    p.setBrush(g);
    p.drawEllipse(chest, 1.45 * u, 1.45 * u);
    p.setBrush(metal.darker(160));
    p.drawEllipse(chest, 0.6 * u, 0.6 * u);
    p.restore();
}

// Draws seven petals fanned about base, each rotated around it. size is the length of the upright
// centre petal, and the others are shorter.
void lotus(QPainter &p, QPointF base, double size, const QColor &petal, const QColor &deep)
{
    p.save();
    p.setPen(QPen(deep, std::max(0.6, size * 0.04)));
    // Angles are in degrees, paired by index with lengths given as fractions of size. Later petals
    // paint over earlier ones, so the outer pairs come first and the upright petal is on top.
    const double angles[] = {-70, -42, 42, 70, -18, 18, 0};
    const double lengths[] = {0.62, 0.8, 0.8, 0.62, 0.92, 0.92, 1.0};
    for (int i = 0; i < 7; ++i) {
        p.save();
        p.translate(base);
        p.rotate(angles[i]);
        const double l = size * lengths[i];
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        // In the rotated frame each petal runs from base up along −y to length l and is symmetric
        // about the y axis, bulging at most 0.32 l to each side in its control points.
        leaf.cubicTo(-l * 0.32, -l * 0.35, -l * 0.18, -l * 0.8, 0, -l);
        leaf.cubicTo(l * 0.18, -l * 0.8, l * 0.32, -l * 0.35, 0, 0);
        // The gradient runs along the petal: deep at the base, the petal colour from 60 percent,
        // and lighter at the tip.
        QLinearGradient g(QPointF(0, 0), QPointF(0, -l));
        g.setColorAt(0, deep);
        g.setColorAt(0.6, petal);
        g.setColorAt(1, petal.lighter(120));
        p.setBrush(g);
        p.drawPath(leaf);
        p.restore();
    }
    p.restore();
}

void bulb(QPainter &p, QPointF c, double r, const QColor &glass, const QColor &rays)
{
    p.save();
    p.setPen(QPen(rays, std::max(0.8, r * 0.16), Qt::SolidLine, Qt::RoundCap));
    // Seven rays, 0.42 rad apart, fanned about straight up (so within about ±1.26 rad). They run
    // from 1.3 r to 1.75 r and are drawn before the glass.
    for (int i = -3; i <= 3; ++i) {
        const double a = -pi / 2 + i * 0.42;
        p.drawLine(polar(c, r * 1.3, a), polar(c, r * 1.75, a));
    }
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, glass);
    p.setPen(QPen(glass.darker(160), std::max(0.6, r * 0.08)));
    p.setBrush(g);
    QPainterPath shape;
    // The glass outline runs from the bottom-left neck point (−0.45 r, 0.78 r) over a top at −1.05
    // r to the matching bottom-right point. closeSubpath joins the neck.
    shape.moveTo(c + QPointF(-r * 0.45, r * 0.78));
    shape.cubicTo(c + QPointF(-r * 1.35, -r * 0.1), c + QPointF(-r * 0.8, -r * 1.1),
                  c + QPointF(0, -r * 1.05));
    shape.cubicTo(c + QPointF(r * 0.8, -r * 1.1), c + QPointF(r * 1.35, -r * 0.1),
                  c + QPointF(r * 0.45, r * 0.78));
    shape.closeSubpath();
    p.drawPath(shape);
    p.setBrush(QColor(0x90, 0x90, 0x98));
    p.setPen(QPen(QColor(0x50, 0x50, 0x58), std::max(0.5, r * 0.06)));
    // The grey screw base starts at 0.8 r below c. It is 0.9 r wide, matching the neck, and 0.5 r
    // tall, with a line across its middle at 1.05 r.
    p.drawRoundedRect(QRectF(c.x() - r * 0.45, c.y() + r * 0.8, r * 0.9, r * 0.5), r * 0.1,
                      r * 0.1);
    p.drawLine(QPointF(c.x() - r * 0.45, c.y() + r * 1.05),
               QPointF(c.x() + r * 0.45, c.y() + r * 1.05));
    p.restore();
}

void book(QPainter &p, const QRectF &b, const QColor &cover, const QColor &pages)
{
    p.save();
    const double lw = std::max(0.6, b.width() * 0.04);
    p.setPen(QPen(cover.darker(150), lw));
    p.setBrush(cover);
    QPainterPath back;
    // The cover outline dips to 28 percent of b's height at the spine and reaches b's bottom at
    // the centre, so the top and bottom edges form shallow V shapes.
    back.moveTo(b.left(), b.top() + b.height() * 0.18);
    back.lineTo(b.center().x(), b.top() + b.height() * 0.28);
    back.lineTo(b.right(), b.top() + b.height() * 0.18);
    back.lineTo(b.right(), b.bottom() - b.height() * 0.06);
    back.lineTo(b.center().x(), b.bottom());
    back.lineTo(b.left(), b.bottom() - b.height() * 0.06);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(pages);
    p.setPen(QPen(pages.darker(170), lw * 0.8));
    for (int side : {-1, 1}) {
        QPainterPath page;
        const double cx = b.center().x();
        // side −1 is the left page and +1 the right one. Each page's outer edge is inset 6 percent
        // of b's width from b's side.
        const double edge = side < 0 ? b.left() + b.width() * 0.06 : b.right() - b.width() * 0.06;
        page.moveTo(cx, b.top() + b.height() * 0.22);
        // The page top rises from 22 percent at the spine to an edge at 8 percent, bowing towards
        // b's top. The bottom curves from 16 percent above the bottom at the edge back to the
        // spine.
        page.quadTo((cx + edge) / 2, b.top(), edge, b.top() + b.height() * 0.08);
        page.lineTo(edge, b.bottom() - b.height() * 0.16);
        page.quadTo((cx + edge) / 2, b.bottom() - b.height() * 0.24, cx,
                    b.bottom() - b.height() * 0.06);
        page.closeSubpath();
        p.drawPath(page);
        for (int i = 1; i <= 3; ++i) {
            // Text lines sit at 35, 52 and 69 percent of the height. Each slants: its spine end is
            // 2 percent lower and its outer end 4 percent higher. Both ends are inset 8 percent of
            // b's width, with the sign taken from side.
            const double y = b.top() + b.height() * (0.18 + 0.17 * i);
            p.drawLine(QPointF(cx + side * b.width() * 0.08, y + b.height() * 0.02),
                       QPointF(edge - side * b.width() * 0.08, y - b.height() * 0.04));
        }
    }
    p.restore();
}

// Returns a closed teardrop path from base to a tip h above it (towards −y), bulging 0.42 h
// sideways near the base. The caller fills or strokes it.
QPainterPath flamePath(QPointF base, double h)
{
    QPainterPath f;
    f.moveTo(base);
    f.cubicTo(base + QPointF(-h * 0.42, -h * 0.12), base + QPointF(-h * 0.22, -h * 0.62),
              base + QPointF(0, -h));
    f.cubicTo(base + QPointF(h * 0.22, -h * 0.62), base + QPointF(h * 0.42, -h * 0.12), base);
    return f;
}

void emblem(QPainter &p, QPointF c, double radius, bool compact)
{
    p.save();
    p.translate(c);
    // After translating to c and scaling by radius / 100, every number below is in a frame where
    // the emblem's radius is 100.
    const double s = radius / 100.0;
    p.scale(s, s);
    const QColor navy(0x10, 0x1c, 0x5a);
    const QColor figures[]
        = {QColor(0xe5, 0x2b, 0x2b), QColor(0xf5, 0x8a, 0x0b), QColor(0xf6, 0xd3, 0x1c),
           QColor(0x5c, 0xc2, 0x2b), QColor(0x14, 0xa8, 0x8e), QColor(0x1f, 0x9b, 0xe6),
           QColor(0x3b, 0x5b, 0xdb), QColor(0x8e, 0x44, 0xd0), QColor(0xe0, 0x48, 0xa8),
           QColor(0xa6, 0xd6, 0x1e)};
    // The compact form puts 8 plain discs on a ring of 80. The full form puts 10 small figures on
    // a ring of 78.
    const int count = compact ? 8 : 10;
    const double ring = compact ? 80 : 78;

    // The line that joins the figures, hand to hand.
    p.setBrush(Qt::NoBrush);
    // The ring is stroked twice: a wide navy line, then a narrower gold one on top, so navy shows
    // along both edges.
    p.setPen(QPen(navy, compact ? 9 : 6));
    p.drawEllipse(QPointF(0, 0), ring, ring);
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x3a), compact ? 4 : 2.6));
    p.drawEllipse(QPointF(0, 0), ring, ring);

    for (int i = 0; i < count; ++i) {
        // Figures start at the top and are spaced evenly clockwise.
        const double a = -pi / 2 + i * 2 * pi / count;
        // In the compact form, integer i*10/8 spreads the 8 discs across the 10 colours, giving
        // indices 0, 1, 2, 3, 5, 6, 7, 8.
        const QColor colour = figures[compact ? (i * 10 / count) : i];
        p.save();
        p.translate(ring * std::cos(a), ring * std::sin(a));
        // Rotating by the angle in degrees plus 90 makes local −y point away from the centre. At
        // the top, a = −pi/2 gives a rotation of 0.
        p.rotate(a * 180 / pi + 90);
        if (compact) {
            p.setPen(QPen(navy, 4));
            p.setBrush(colour);
            // The disc centre is shifted 3 units outwards from the ring.
            p.drawEllipse(QPointF(0, -3), 13, 13);
        } else {
            // A little person: arms out along the ring, head outwards, feet towards the disc.
            QPainterPath body;
            body.moveTo(-4.5, -4);
            body.quadTo(0, -6.5, 4.5, -4);
            body.lineTo(9, 13);
            body.quadTo(0, 15.5, -9, 13);
            body.closeSubpath();
            QPainterPath arms;
            arms.moveTo(-13, 0.5);
            arms.quadTo(-6, -4.5, 0, -4);
            arms.quadTo(6, -4.5, 13, 0.5);
            // Arms are stroked twice, with a wide navy pen and then a coloured pen half as wide,
            // giving a coloured limb with a navy outline. The body and head drawn next cover the
            // arms' middle.
            p.setPen(QPen(navy, 6.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arms);
            p.setPen(QPen(colour, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(arms);
            p.setPen(QPen(navy, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(colour);
            p.drawPath(body);
            // The head highlight sits up and left of the head's centre at (0, −13).
            QRadialGradient head(QPointF(-2, -16), 9);
            head.setColorAt(0, colour.lighter(150));
            head.setColorAt(1, colour);
            p.setBrush(head);
            p.drawEllipse(QPointF(0, -13), 6.8, 6.8);
        }
        p.restore();
    }

    // The disc with the title.
    const double disc = compact ? 65 : 57;
    // The disc gradient's centre is up and left of the middle, running from white to pale blue at
    // the rim.
    QRadialGradient face(QPointF(-12, -18), disc * 1.3);
    face.setColorAt(0, Qt::white);
    face.setColorAt(0.7, QColor(0xec, 0xf3, 0xff));
    face.setColorAt(1, QColor(0xc9, 0xdc, 0xfb));
    p.setPen(QPen(navy, compact ? 6 : 3));
    p.setBrush(face);
    p.drawEllipse(QPointF(0, 0), disc, disc);
    // The full form adds a thin gold rule 4.5 units inside the disc's edge.
    if (!compact) {
        p.setPen(QPen(QColor(0xe0, 0xa8, 0x20), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), disc - 4.5, disc - 4.5);
    }

    const QColor blue(0x14, 0x4f, 0xd6);
    const QColor deepBlue(0x0a, 0x2a, 0x8c);
    // The title becomes a glyph path in a bold face and is then fitted into a box. The compact box
    // is centred and wide. The full form's box sits higher, leaving room for the rule, star and
    // subtitle below.
    const QPainterPath title
        = textPath(QStringLiteral("කෙලෝරා"), font(face::sinhalaSans, QFont::Bold));
    if (compact) {
        const QPainterPath t = fit(title, QRectF(-58, -24, 116, 48));
        letter(p, t, vertical(t.boundingRect(), blue, deepBlue));
    } else {
        const QPainterPath t = fit(title, QRectF(-44, -38, 88, 46));
        letter(p, t, vertical(t.boundingRect(), blue.lighter(115), deepBlue), Qt::white, 1.2);
        // A short gold rule at y = 14.5 with a small star centred on it, between the title and the
        // subtitle.
        p.setPen(QPen(QColor(0xe0, 0xa8, 0x20), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-30, 14.5), QPointF(30, 14.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe0, 0xa8, 0x20));
        p.drawPath(starPath(QPointF(0, 14.5), 3.6, 1.5));
        const QPainterPath sub
            = textPath(QStringLiteral("පුවත් හා දැනුම"), font(face::sinhalaSans, QFont::Bold));
        letter(p, fit(sub, QRectF(-36, 20, 72, 14)), QColor(0xa0, 0x14, 0x1e));
    }
    p.restore();
}

} // namespace art

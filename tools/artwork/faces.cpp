// SPDX-License-Identifier: GPL-3.0-or-later
// The faces of the link buttons that are not newspapers: government offices, learning and
// reference sites, each a typographic mark of our own with a small drawn emblem.
#include "art.h"

#include <QFontMetricsF>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace art {

namespace {

// The letters of a word as separate paths, so each can take its own colour, fitted together.
QList<QPainterPath> lettersIn(const QString &text, const QFont &font, const QRectF &box)
{
    // Each letter is laid out at a fixed 100-pixel size and only scaled to the box at the end, so
    // the box alone sets the final size and the font's own size never matters.
    QFont f = font;
    f.setPixelSize(100);
    const QFontMetricsF m(f);
    QList<QPainterPath> letters;
    QPainterPath all;
    // One path per UTF-16 unit of the text. Each path is placed at the advance of everything
    // before it, so the letters sit where the whole word would put them. Callers choose colours by
    // index into the result: "kapruka" gives 7 paths, and its indices 0 to 2 are "kap".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QPainterPath one
            = textPath(text.mid(i, 1), f).translated(m.horizontalAdvance(text.left(i)), 0);
        letters.append(one);
        all.addPath(one);
    }
    // The bounds of all letters together, so every letter gets the same scale and offset and the
    // word stays in one piece.
    const QRectF b = all.boundingRect();
    // The smaller of the two ratios keeps the word's proportions and makes it fit the box. For
    // example, a 350 x 100 word and a 100 x 21 box give k = min(0.286, 0.21) = 0.21, so the word
    // is 73.5 wide and 21 high.
    const double k = std::min(box.width() / b.width(), box.height() / b.height());
    // QTransform applies the last call to points first. Each point moves so the word's top-left is
    // at the origin, then it is scaled by k, then it is shifted so the scaled word is centred in
    // the box.
    QTransform t;
    t.translate(box.center().x() - b.width() * k / 2, box.center().y() - b.height() * k / 2);
    t.scale(k, k);
    t.translate(-b.left(), -b.top());
    for (QPainterPath &one : letters) {
        one = t.map(one);
        // Set after mapping. Winding fill keeps overlapping contours inside a glyph solid; under
        // the odd-even rule they would leave holes.
        one.setFillRule(Qt::WindingFill);
    }
    return letters;
}

// Turns each text into its own path and hands the list to stackPath. The pitch is 135 unless
// given; examinations passes 128 and writer passes 125.
QPainterPath lines(const QList<QString> &texts, const QFont &font, double pitch = 135)
{
    QList<QPainterPath> paths;
    for (const QString &t : texts)
        paths.append(textPath(t, font));
    return stackPath(paths, pitch);
}

QImage governmentInformation()
{
    // Shown on a 129 x 41 button: rows 3 to 44 of 48.
    QImage img = shaded(125, 48, QColor(0xff, 0xfa, 0xec), QColor(0xf4, 0xe6, 0xc4));
    Painter p(img);
    // Bands at rows 0 to 6 and 42 to 48. With only rows 3 to 44 on the button, three rows of each
    // band show.
    p.fillRect(QRectF(0, 0, 125, 6), QColor(0x8a, 0x12, 0x1c));
    p.fillRect(QRectF(0, 42, 125, 6), QColor(0xe0, 0xa0, 0x18));
    // The emblem is centred on row 24, the middle of the 48-row picture, so it stays centred in
    // the rows that show.
    stateEmblem(p, QPointF(21, 24), 15.5);
    // The two lines are stacked, then fitted as one path into x 42 to 121, y 9 to 39. That box
    // lies right of the emblem and between the two bands.
    letter(
        p,
        fit(lines({s(u"රජයේ තොරතුරු"), s(u"මධ්\u200Dයස්ථානය")}, font(face::sinhalaSans, QFont::Bold)),
            QRectF(42, 9, 79, 30)),
        QColor(0x7a, 0x10, 0x18));
    return img;
}

QImage kapruka()
{
    QImage img = shaded(133, 40, Qt::white, QColor(0xf4, 0xee, 0xfa));
    Painter p(img);
    // A small four-petalled flower.
    for (int i = 0; i < 4; ++i) {
        // The save and restore keep each petal's translate and rotate from adding up across turns.
        p.save();
        p.translate(13, 14);
        p.rotate(i * 90 + 45);
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(0xf2, 0x6f, 0x21) : QColor(0x6a, 0x2c, 0x91));
        p.drawEllipse(QRectF(-3, -10, 6, 9));
        p.restore();
    }
    // The pen set inside the loop is undone by restore, so the centre dot uses the painter's pen
    // from before the loop. The dot is drawn last so it covers the petals' inner tips.
    p.setBrush(QColor(0xff, 0xd0, 0x30));
    p.drawEllipse(QPointF(13, 14), 2.4, 2.4);
    const QFont bold = font(face::helvetica, QFont::Bold);
    const QList<QPainterPath> word
        = lettersIn(QStringLiteral("kapruka"), bold, QRectF(27, 3, 100, 21));
    // "kapruka" gives seven paths: indices below 3 colour "kap" and the rest colour "ruka".
    for (qsizetype i = 0; i < word.size(); ++i)
        letter(p, word[i], i < 3 ? QColor(0x6a, 0x2c, 0x91) : QColor(0xf2, 0x6f, 0x21));
    // A 0.8-pixel rule at row 27 splits the word (rows 3 to 24) from the address line (rows 29.5
    // to 38).
    p.fillRect(QRectF(4, 27, 125, 0.8), QColor(0xc8, 0xb8, 0xd8));
    lettering(p, QStringLiteral("kapruka.lk/dictionary"), font(face::helvetica),
              QRectF(6, 29.5, 121, 8.5), QColor(0x33, 0x44, 0x77));
    return img;
}

QImage gazette()
{
    // Shown on an 89 x 31 button: only rows 5 to 36 of 41.
    QImage img = shaded(77, 41, QColor(0xfd, 0xf8, 0xe6), QColor(0xf0, 0xe4, 0xbe));
    Painter p(img);
    // The frame and both lines are placed from v's top and height, so they move with whatever
    // rectangle shown returns for these sizes.
    const QRectF v = shown(77, 41, 89, 31, 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x1d, 0x5a, 0x2e), 1.2));
    // The frame is inset half a pixel at top and bottom so the 1.2 pen stroke stays inside v. Its
    // sides run from x 1.5 to 75.5 in the 77-wide picture.
    p.drawRect(QRectF(1.5, v.top() + 0.5, 74, v.height() - 1));
    // The first line starts 2.5 below v's top.
    lettering(p, s(u"රජයේ"), font(face::sinhalaSans, QFont::Bold),
              QRectF(22, v.top() + 2.5, 33, 8.5), QColor(0x8a, 0x12, 0x1c));
    // This box runs from v.top() + 12.5 with height v.height() - 15, so it ends at v.bottom() -
    // 2.5. That mirrors the first line's 2.5-pixel top margin.
    lettering(p, s(u"ගැසට් පත්\u200Dරය"), font(face::sinhalaSans, QFont::Bold),
              QRectF(4, v.top() + 12.5, 69, v.height() - 15), QColor(0x12, 0x48, 0x22));
    return img;
}

QImage britannica()
{
    QImage img = shaded(144, 48, Qt::white, QColor(0xf0, 0xf2, 0xf8));
    Painter p(img);
    const QColor navy(0x0f, 0x24, 0x5c);
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    // A disc of radius 17 at (21, 24) spans x 4 to 38 and y 7 to 41. The book's box (x 9 to 33, y
    // 13 to 33) lies inside it.
    p.drawEllipse(QPointF(21, 24), 17, 17);
    book(p, QRectF(9, 13, 24, 20), QColor(0xd8, 0xa8, 0x30), Qt::white);
    QFont caps = font(face::century, QFont::Bold);
    // Letter spacing at 115 percent widens the capitals so the first line fills its 94-pixel box.
    caps.setLetterSpacing(QFont::PercentageSpacing, 115);
    // Both lines start at x 44, six pixels right of the disc's edge at 38.
    lettering(p, s(u"ENCYCLOP\u00c6DIA"), caps, QRectF(44, 7, 94, 9), navy);
    lettering(p, QStringLiteral("Britannica"), font(face::century, QFont::Bold, true),
              QRectF(44, 19, 94, 22), navy);
    return img;
}

QImage discoveryKids()
{
    QImage img = shaded(144, 48, QColor(0x5c, 0xc8, 0xf6), QColor(0x1a, 0x8a, 0xd8));
    Painter p(img);
    // A few playful dots.
    const QColor dots[]
        = {QColor(255, 255, 255, 90), QColor(255, 230, 80, 140), QColor(255, 255, 255, 70)};
    p.setPen(Qt::NoPen);
    // Dot i is centred at (12 + 60i, 40 - 12i) with radius 6 + i. That gives (12, 40) r6, (72, 28)
    // r7 and (132, 16) r8, running from bottom left to top right.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(QPointF(12 + i * 60, 40 - i * 12), 6 + i, 6 + i);
    }
    const QPainterPath word
        = fit(textPath(QStringLiteral("Discovery"), font(face::gothic, QFont::DemiBold)),
              QRectF(6, 3, 132, 21));
    // The word gets a fill colour plus a second colour and width passed to letter.
    letter(p, word, Qt::white, QColor(0x0b, 0x2a, 0x6a), 1.4);
    const QColor kids[] = {QColor(0xe8, 0x1b, 0x23), QColor(0xff, 0xc8, 0x00),
                           QColor(0x2e, 0xb8, 0x2e), QColor(0xf7, 0x7f, 0x00)};
    // lettersIn gives one path per letter of "KIDS", which matches the four entries of kids. A
    // longer word would index past that array.
    const QList<QPainterPath> k = lettersIn(
        QStringLiteral("KIDS"), font(face::helvetica, QFont::Bold), QRectF(44, 27, 56, 17));
    for (qsizetype i = 0; i < k.size(); ++i)
        letter(p, k[i].translated(0, i % 2 ? -1 : 1), kids[i], Qt::white, 1.2);
    return img;
}

QImage geographicKids()
{
    QImage img = shaded(144, 48, QColor(0x16, 0x6a, 0x3c), QColor(0x08, 0x3e, 0x22));
    Painter p(img);
    // The globe of radius 15 at (21, 24) spans x 6 to 36, so both text boxes start at x 43.
    globe(p, QPointF(21, 24), 15, QColor(0x1a, 0x78, 0xd0), QColor(0xd8, 0xf0, 0xff));
    QFont caps = font(face::helvetica, QFont::Bold);
    // Spacing at 108 percent spreads the capitals across the 96-pixel line.
    caps.setLetterSpacing(QFont::PercentageSpacing, 108);
    lettering(p, QStringLiteral("NATIONAL GEOGRAPHIC"), caps, QRectF(43, 7, 96, 8.5), Qt::white);
    // KIDS is left-aligned under the first line and drawn with an extra colour and width passed to
    // lettering.
    lettering(p, QStringLiteral("KIDS"), font(face::gothic, QFont::DemiBold),
              QRectF(43, 20, 70, 21), QColor(0xff, 0xb4, 0x00), Qt::AlignLeft | Qt::AlignVCenter,
              QColor(0x05, 0x28, 0x14), 1.2);
    return img;
}

QImage schoolNet()
{
    QImage img = shaded(133, 48, Qt::white, QColor(0xe8, 0xf2, 0xfa));
    Painter p(img);
    // A little network of schools.
    const QPointF nodes[] = {{9, 12}, {26, 9}, {17, 25}, {8, 37}, {28, 36}};
    p.setPen(QPen(QColor(0x7a, 0x9a, 0xc0), 1.4));
    // An edge is drawn when a + b is odd or either end is node 2, the middle node at (17, 25).
    // That draws 8 of the 10 pairs. The pairs 0–4 and 1–3 are left out, because their sums are
    // even and neither includes node 2.
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            if ((a + b) % 2 == 1 || a == 2 || b == 2)
                p.drawLine(nodes[a], nodes[b]);
    // The colours mirror around index 2, so the middle node has its own colour and the outer pairs
    // match.
    const QColor colours[]
        = {QColor(0x1b, 0x4f, 0xa8), QColor(0x2e, 0x9a, 0x3c), QColor(0xe8, 0x7a, 0x10),
           QColor(0x2e, 0x9a, 0x3c), QColor(0x1b, 0x4f, 0xa8)};
    p.setPen(QPen(Qt::white, 1));
    // Nodes are drawn after the edges so each disc covers the line ends. The white rim sets each
    // node apart from the lines, and node 2 is larger (radius 5 against 3.8).
    for (int i = 0; i < 5; ++i) {
        p.setBrush(colours[i]);
        p.drawEllipse(nodes[i], i == 2 ? 5 : 3.8, i == 2 ? 5 : 3.8);
    }
    const QFont bold = font(face::helvetica, QFont::Bold);
    const QList<QPainterPath> word
        = lettersIn(QStringLiteral("SchoolNet"), bold, QRectF(38, 5, 90, 21));
    // "SchoolNet" gives nine paths: indices 0 to 5 colour "School" and 6 to 8 colour "Net".
    for (qsizetype i = 0; i < word.size(); ++i)
        letter(p, word[i], i < 6 ? QColor(0x1b, 0x3a, 0x8a) : QColor(0x2e, 0x9a, 0x3c));
    // Right-aligned so it ends at x 128, the same right edge as the word above.
    lettering(p, QStringLiteral("Sri Lanka"), font(face::helvetica, QFont::Bold, true),
              QRectF(38, 30, 90, 12), QColor(0x8a, 0x12, 0x1c), Qt::AlignRight | Qt::AlignVCenter);
    return img;
}

QImage onlineEnglish()
{
    // Shown on a 153 x 41 button: the middle of the picture, columns 8 to 161, rows 7 to 48.
    QImage img = shaded(169, 56, QColor(0xff, 0xfb, 0xee), QColor(0xf6, 0xea, 0xc8));
    Painter p(img);
    const QRectF v = shown(169, 56, 153, 41);
    // Three letter blocks.
    const QColor blocks[]
        = {QColor(0xe0, 0x2a, 0x2a), QColor(0x2a, 0x9a, 0x3a), QColor(0x1f, 0x5a, 0xd0)};
    const QString abc = QStringLiteral("ABC");
    // x and y sit one pixel inside the shown rectangle, so the blocks and text follow it.
    const double x = v.left() + 1;
    const double y = v.top() + 1;
    // Two 16-pixel blocks sit side by side at the bottom (x and x + 18, a two-pixel gap). The
    // third is centred above them at x + 9. The stack is 33 high, within the 41 rows that show.
    const QRectF places[] = {{x, y + 17, 16, 16}, {x + 18, y + 17, 16, 16}, {x + 9, y, 16, 16}};
    // Block i gets letter i of "ABC": A bottom left, B bottom right, C on top. The border is the
    // block colour darkened, and the fill runs from a lighter shade to the block colour.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(blocks[i].darker(150), 1.1));
        p.setBrush(vertical(places[i], blocks[i].lighter(125), blocks[i]));
        p.drawRoundedRect(places[i], 2.5, 2.5);
        // The letter's box is the block inset 4 across and 3.5 down, so it is 8 x 9.
        lettering(p, abc.mid(i, 1), font(face::helvetica, QFont::Bold),
                  places[i].adjusted(4, 3.5, -4, -3.5), Qt::white);
    }
    // The text column starts at x + 39, five pixels past the blocks' right edge at x + 34. It runs
    // to v's right edge.
    const double tx = x + 39;
    const double tw = v.right() - tx;
    // The three lines take rows y to y + 8, y + 10 to y + 25 and y + 27 to y + 35.5.
    lettering(p, QStringLiteral("Online"), font(face::helvetica, QFont::Bold, true),
              QRectF(tx, y, tw, 8), QColor(0x3a, 0x5a, 0x90), Qt::AlignLeft | Qt::AlignVCenter);
    lettering(p, QStringLiteral("English"), font(face::century, QFont::Bold),
              QRectF(tx, y + 10, tw, 15), QColor(0xb0, 0x14, 0x1e),
              Qt::AlignLeft | Qt::AlignVCenter);
    lettering(p, QStringLiteral("Learning"), font(face::helvetica, QFont::Bold),
              QRectF(tx, y + 27, tw, 8.5), QColor(0x14, 0x2c, 0x6a),
              Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage webmath()
{
    // Shown on a 153 x 49 button: columns 8 to 161.
    QImage img = shaded(169, 56, QColor(0x14, 0x2c, 0x74), QColor(0x0a, 0x18, 0x44));
    Painter p(img);
    const QRectF v = shown(169, 56, 153, 49);
    p.setPen(QPen(QColor(255, 255, 255, 26), 1));
    // Grid lines every 8 pixels across the whole picture, not just the shown part. The half-pixel
    // offset centres each one-pixel line on a pixel column or row.
    for (int x = 0; x < 169; x += 8)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, 56));
    for (int y = 0; y < 56; y += 8)
        p.drawLine(QPointF(0, y + 0.5), QPointF(169, y + 0.5));
    // Six symbols placed in a 3 x 2 grid.
    const QString symbols = s(u"+\u2212\u00d7\u00f7=\u221a");
    // Column i % 3 and row i / 3, on a 13-pixel pitch with 9-pixel cells. Columns start 39 left of
    // v's right edge, so the last cell ends 4 pixels short of it.
    for (int i = 0; i < symbols.size(); ++i)
        lettering(p, symbols.mid(i, 1), font(face::dejavu, QFont::Bold),
                  QRectF(v.right() - 39 + (i % 3) * 13, v.top() + 3 + (i / 3) * 13, 9, 9),
                  QColor(255, 255, 255, 70));
    // The two words are joined into one path with different fonts, so they can be fitted together
    // as one word.
    const QPainterPath word
        = runsPath({{QStringLiteral("Web"), font(face::helvetica, QFont::Bold)},
                    {QStringLiteral("math"), font(face::helvetica, QFont::Bold, true)}});
    const QPainterPath placed
        = fit(word, QRectF(v.left() + 3, v.top() + 3, 104, 26), Qt::AlignLeft | Qt::AlignVCenter);
    // Colour the two halves apart: "Web" white, "math" orange.
    const double split = placed.boundingRect().left() + placed.boundingRect().width() * 0.39;
    p.save();
    // Each setClipRect replaces the last one, so the word is painted twice, each time showing one
    // side of the split. The restore then drops the clip before the tagline.
    p.setClipRect(QRectF(0, 0, split, 56));
    letter(p, placed, Qt::white);
    p.setClipRect(QRectF(split, 0, 169 - split, 56));
    letter(p, placed, QColor(0xff, 0x9a, 0x1a));
    p.restore();
    lettering(p, QStringLiteral("step-by-step help with your maths"), font(face::helvetica),
              QRectF(v.left() + 3, v.bottom() - 11, v.width() - 6, 9), QColor(0xb8, 0xd4, 0xff));
    return img;
}

QImage circulars()
{
    // Shown on a 137 x 39 button: columns 3 to 140.
    QImage img = shaded(144, 36, Qt::white, QColor(0xf6, 0xf0, 0xe2));
    Painter p(img);
    // The band covers rows 33 to 36 of a 36-row picture. The button is 39 high, so all rows show
    // and only columns 3 to 140 are cut.
    p.fillRect(QRectF(0, 33, 144, 3), QColor(0x8a, 0x12, 0x1c));
    const QRectF v = shown(144, 36, 137, 39);
    // The emblem is centred on row 16.5, the middle of the 33 rows above the band. It is placed
    // from v's left edge.
    stateEmblem(p, QPointF(v.left() + 15, 16.5), 14);
    // The text box runs from v.left() + 36 to two pixels short of v's right edge, over rows 3 to
    // 30.
    lettering(p, s(u"චක්\u200Dරලේඛ"), font(face::sinhalaSans, QFont::Bold),
              QRectF(v.left() + 36, 3, v.right() - v.left() - 38, 27), QColor(0x7a, 0x10, 0x18));
    return img;
}

QImage skoool()
{
    // A plain white canvas with no shading.
    QImage img = canvas(144, 48, Qt::white);
    Painter p(img);
    // One colour per letter of "skoool"; the six entries match the six paths from lettersIn.
    const QColor colours[]
        = {QColor(0x1a, 0x7a, 0x3a), QColor(0x1a, 0x7a, 0x3a), QColor(0xe0, 0x2a, 0x2a),
           QColor(0xf0, 0x98, 0x00), QColor(0x1f, 0x5a, 0xd0), QColor(0x1a, 0x7a, 0x3a)};
    const QList<QPainterPath> word = lettersIn(
        QStringLiteral("skoool"), font(face::gothic, QFont::DemiBold), QRectF(10, 3, 124, 29));
    for (qsizetype i = 0; i < word.size(); ++i)
        letter(p, word[i], colours[i]);
    // A rule under the left part of the word (x 10 to 62). It ends before "Sri Lanka", which is
    // right-aligned in x 66 to 134.
    p.fillRect(QRectF(10, 35.5, 52, 1.2), QColor(0x1a, 0x7a, 0x3a));
    lettering(p, QStringLiteral("Sri Lanka"), font(face::helvetica, QFont::Bold),
              QRectF(66, 32, 68, 11), QColor(0x55, 0x55, 0x60), Qt::AlignRight | Qt::AlignVCenter);
    return img;
}

QImage ketapathPawura()
{
    // Shown on a 153 x 45 button: columns 18 to 171, rows 7 to 52.
    QImage img = shaded(189, 59, QColor(0xf0, 0xc8, 0x7c), QColor(0xc8, 0x86, 0x3a));
    Painter p(img);
    // The weathered plaster of an old wall.
    Random grain(71);
    p.setPen(Qt::NoPen);
    // 500 specks over the whole 189 x 59 picture. Each gets an alpha of 10 to 45 and radii of 0.4
    // to 1.6 from the generator.
    for (int i = 0; i < 500; ++i) {
        p.setBrush(QColor(0x7a, 0x4a, 0x1a, int(grain.range(10, 45))));
        p.drawEllipse(QPointF(grain.range(0, 189), grain.range(0, 59)), grain.range(0.4, 1.6),
                      grain.range(0.4, 1.6));
    }
    const QRectF v = shown(189, 59, 153, 45, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5a, 0x2a, 0x08), 1.6));
    // The outer frame is inset 0.8 so the 1.6 stroke lies inside v. A thinner frame sits 3 pixels
    // further in.
    p.drawRect(v.adjusted(0.8, 0.8, -0.8, -0.8));
    p.setPen(QPen(QColor(0x5a, 0x2a, 0x08), 0.7));
    p.drawRect(v.adjusted(3, 3, -3, -3));
    // A star 7.5 pixels in from each corner of v, inside the inner frame.
    for (QPointF c : {v.topLeft() + QPointF(7.5, 7.5), v.topRight() + QPointF(-7.5, 7.5),
                      v.bottomLeft() + QPointF(7.5, -7.5), v.bottomRight() + QPointF(-7.5, -7.5)}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xa8, 0x2a, 0x10));
        p.drawPath(starPath(c, 3.4, 1.5));
    }
    // The text is inset 13 across so it clears the stars, whose outer radius of 3.4 reaches 10.9
    // in from v's sides. It is inset 5 down and gets an outline colour and width.
    lettering(p, s(u"කැටපත් පවුර"), font(face::sinhalaSerif, QFont::Bold), v.adjusted(13, 5, -13, -5),
              QColor(0x4a, 0x1c, 0x04), Qt::AlignCenter, QColor(0xfb, 0xe6, 0xb0), 1.1);
    return img;
}

QImage madura()
{
    QImage img = shaded(144, 48, QColor(0x7a, 0x12, 0x22), QColor(0x3a, 0x06, 0x10));
    Painter p(img);
    const QPainterPath t
        = fit(textPath(s(u"මධුර"), font(face::sinhalaSerif, QFont::Bold)), QRectF(30, 2, 84, 30));
    // The gradient spans the fitted text's own bounds, so it runs exactly from the top of the
    // letters to their bottom.
    letter(p, t, vertical(t.boundingRect(), QColor(0xff, 0xe6, 0x8a), QColor(0xd8, 0x98, 0x18)));
    // The rule at row 35 splits the title (rows 2 to 32) from the subtitle (rows 36.5 to 47.5).
    p.fillRect(QRectF(18, 35, 108, 0.8), QColor(0xe8, 0xb8, 0x40));
    lettering(p, s(u"ශබ්දකෝෂය"), font(face::sinhalaSans, QFont::Bold), QRectF(36, 36.5, 72, 11),
              QColor(0xff, 0xe6, 0xb0));
    return img;
}

QImage danuma()
{
    // Shown on a 153 x 49 button: only rows 17 to 66 of 84.
    QImage img = shaded(158, 84, QColor(0x18, 0xa0, 0xa8), QColor(0x04, 0x3a, 0x42));
    Painter p(img);
    const QRectF v = shown(158, 84, 153, 49);
    // The bulb sits 20 pixels in from v's left edge, two pixels below v's middle.
    bulb(p, QPointF(v.left() + 20, v.center().y() + 2), 11, QColor(0xff, 0xd8, 0x40),
         QColor(0xff, 0xe8, 0x90));
    // The word's box starts 44 in from v's left edge and ends 4 short of its right. It stops 7
    // rows above v's bottom, which leaves room for the underline.
    const QPainterPath t = fit(textPath(s(u"දැනුම"), font(face::sinhalaSans, QFont::Bold)),
                               QRectF(v.left() + 44, v.top() + 2, v.width() - 48, v.height() - 9));
    letter(p, t, Qt::white, QColor(0x03, 0x30, 0x36), 1.3);
    // The underline takes the fitted word's left edge and width, so it always matches the word. It
    // sits four rows above v's bottom.
    p.fillRect(QRectF(t.boundingRect().left(), v.bottom() - 4, t.boundingRect().width(), 1.6),
               QColor(0xff, 0xd0, 0x40));
    return img;
}

QImage wikipedia()
{
    QImage img = canvas(144, 48, Qt::white);
    Painter p(img);
    // The globe of radius 17 spans x 4 to 38, and both lines start at x 44.
    globe(p, QPointF(21, 24), 17, QColor(0xb8, 0xbc, 0xc4), QColor(0x40, 0x44, 0x4c));
    lettering(p, s(u"විකිපීඩියා"), font(face::sinhalaSerif, QFont::Bold), QRectF(44, 4, 96, 25),
              QColor(0x10, 0x10, 0x10));
    lettering(p, s(u"නිදහස් විශ්වකෝෂය"), font(face::sinhalaSans), QRectF(44, 32, 96, 12),
              QColor(0x50, 0x50, 0x58));
    return img;
}

QImage starfall()
{
    // Shown on a 153 x 41 button: rows 3 to 44.
    QImage img = shaded(144, 48, QColor(0x0c, 0x1a, 0x5a), QColor(0x22, 0x3c, 0x96));
    Painter p(img);
    const QRectF v = shown(144, 48, 153, 41);
    p.setBrush(Qt::NoBrush);
    // Three trails, each fainter and thinner than the last: alpha 200, 150, 100 and width 1.6,
    // 1.3, 1.0. Each starts a little further down-left of the star and ends at x 4, one row higher
    // than the one before, near v's bottom.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(0xff, 0xd8, 0x40, 200 - i * 50), 1.6 - i * 0.3, Qt::SolidLine,
                      Qt::RoundCap));
        QPainterPath trail(QPointF(20 - i * 3, 22 + i * 3));
        trail.quadTo(QPointF(11 - i * 2, 32 + i * 2), QPointF(4, v.bottom() - 1 - i));
        p.drawPath(trail);
    }
    // The star is drawn after the trails so it covers their starting ends.
    p.setPen(QPen(QColor(0xc0, 0x78, 0x00), 1));
    p.setBrush(QColor(0xff, 0xd0, 0x20));
    p.drawPath(starPath(QPointF(25, 18), 11, 4.6, 0.2));
    // The title is placed from v's top and the tagline from v's bottom, so both stay within the
    // rows that show.
    lettering(p, QStringLiteral("Starfall"), font(face::bookman, QFont::DemiBold),
              QRectF(44, v.top() + 1, 94, 22), QColor(0xff, 0xe0, 0x50), Qt::AlignCenter,
              QColor(0x06, 0x10, 0x40), 1);
    lettering(p, QStringLiteral("Learning to read is fun!"),
              font(face::helvetica, QFont::Bold, true), QRectF(44, v.bottom() - 10, 94, 9),
              QColor(0xc8, 0xe0, 0xff));
    return img;
}

QImage jataka()
{
    QImage img = shaded(132, 40, QColor(0xff, 0xc2, 0x4a), QColor(0xf0, 0x8a, 0x10));
    Painter p(img);
    // The wheel of radius 14.5 at (19, 20) fits the 40-row picture with half a pixel to spare at
    // top and bottom. The text starts at x 40.
    dharmaWheel(p, QPointF(19, 20), 14.5, QColor(0xff, 0xe0, 0x6a), QColor(0x7a, 0x3a, 0x04));
    lettering(p, s(u"පන්සිය පනස්"), font(face::sinhalaSans, QFont::Bold), QRectF(40, 3, 88, 12),
              QColor(0x6a, 0x08, 0x08));
    lettering(p, s(u"ජාතක කතා"), font(face::sinhalaSerif, QFont::Bold), QRectF(40, 16, 88, 21),
              QColor(0x7a, 0x0c, 0x0c));
    return img;
}

QImage wedananasala()
{
    QImage img = shaded(108, 36, QColor(0xf2, 0xfd, 0xf8), QColor(0xcc, 0xee, 0xe0));
    Painter p(img);
    // The stethoscope fills the 30-pixel square at the left. The text box (x 35 to 97) sits
    // between it and the cross.
    stethoscope(p, QRectF(3, 3, 30, 30), QColor(0x20, 0x3a, 0x4a), QColor(0xb8, 0xc4, 0xcc));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0x1a, 0x22));
    // Two bars make a cross: the upright spans x 99 to 102 and y 3 to 12, and the crossbar spans x
    // 96 to 105 and y 6 to 9. They meet at (100.5, 7.5).
    p.drawRect(QRectF(99, 3, 3, 9));
    p.drawRect(QRectF(96, 6, 9, 3));
    lettering(p, s(u"වෙදනැණසල"), font(face::sinhalaSans, QFont::Bold), QRectF(35, 8, 62, 22),
              QColor(0x0c, 0x5a, 0x40));
    return img;
}

QImage vidunena()
{
    // Shown on a 153 x 41 button: rows 3 to 44.
    QImage img = shaded(144, 48, QColor(0xe6, 0xf2, 0xff), QColor(0xb8, 0xd8, 0xf6));
    Painter p(img);
    const QRectF v = shown(144, 48, 153, 41);
    // The atom of radius 9 at x 128 spans x 119 to 137, right of the first line's box, which ends
    // at x 112.
    atom(p, QPointF(128, v.top() + 10), 9, QColor(0x3a, 0x7a, 0xc8));
    lettering(p, QStringLiteral("vidunena.lk"), font(face::helvetica, QFont::Bold),
              QRectF(6, v.top() + 2, 106, 16), QColor(0x0c, 0x2a, 0x7a),
              Qt::AlignLeft | Qt::AlignVCenter);
    // A full-width rule 20.5 below v's top splits the two lines.
    p.fillRect(QRectF(6, v.top() + 20.5, 132, 1), QColor(0x0c, 0x2a, 0x7a));
    // The second line runs from v.top() + 23 to one row above v's bottom.
    lettering(p, s(u"උසස් පෙළ විද්\u200Dයාව"), font(face::sinhalaSans, QFont::Bold),
              QRectF(6, v.top() + 23, 132, v.bottom() - v.top() - 24), QColor(0xa0, 0x12, 0x1e));
    return img;
}

QImage institute()
{
    // Shown on a 145 x 41 button: rows 3 to 44.
    QImage img = shaded(144, 48, Qt::white, QColor(0xee, 0xf0, 0xf6));
    Painter p(img);
    const QColor navy(0x12, 0x26, 0x66);
    const QColor gold(0xe8, 0xb0, 0x20);
    // The shield's top edge runs from x 7 to 35 at y 8. Its sides drop to y 25, then two mirrored
    // curves meet at the point (21, 41), so the shield is symmetric about x 21.
    QPainterPath shield;
    shield.moveTo(7, 8);
    shield.lineTo(35, 8);
    shield.lineTo(35, 25);
    shield.cubicTo(35, 33, 27, 38, 21, 41);
    shield.cubicTo(15, 38, 7, 33, 7, 25);
    shield.closeSubpath();
    p.setPen(QPen(gold, 1.5));
    p.setBrush(navy);
    p.drawPath(shield);
    // The book sits in the shield's lower half (y 23 to 35). The flame is drawn after it, so the
    // flame lies on top.
    book(p, QRectF(11, 23, 20, 12), navy.lighter(160), Qt::white);
    p.setPen(Qt::NoPen);
    // The gradient's rectangle covers rows 11 to 22, the rows just above the flame's centre point
    // at 22.5.
    p.setBrush(vertical(QRectF(0, 11, 1, 11), QColor(0xff, 0xf0, 0x80), QColor(0xff, 0x7a, 0x00)));
    p.drawPath(flamePath(QPointF(21, 22.5), 11));
    const QFont serif = font(face::roman, QFont::Bold);
    // Both lines share x 42 and are left-aligned, so they start flush under each other.
    lettering(p, QStringLiteral("National Institute"), serif, QRectF(42, 9, 97, 13), navy,
              Qt::AlignLeft | Qt::AlignVCenter);
    lettering(p, QStringLiteral("of Education"), serif, QRectF(42, 26, 97, 13), navy,
              Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// The learning site's series: a coloured tab at the left and the title beside it.
QImage seriesTitle(const QString &title, const QColor &colour, const QString &mark)
{
    QImage img = shaded(148, 40, QColor(0xfd, 0xfa, 0xf0), QColor(0xf0, 0xe8, 0xd4));
    Painter p(img);
    // The tab takes columns 0 to 14. A darker 1.2-pixel line at column 14 edges it.
    p.fillRect(QRectF(0, 0, 14, 40), vertical(QRectF(0, 0, 14, 40), colour.lighter(130), colour));
    p.fillRect(QRectF(14, 0, 1.2, 40), colour.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    // Only "flower" and "leaf" are matched. Any other mark, "star" included, gets the star.
    if (mark == QLatin1StringView("flower")) {
        // Five petals 72 degrees apart around (7, 20), the middle of the tab.
        for (int i = 0; i < 5; ++i) {
            p.save();
            p.translate(7, 20);
            p.rotate(i * 72);
            p.drawEllipse(QRectF(-1.6, -6, 3.2, 5));
            p.restore();
        }
    } else if (mark == QLatin1StringView("leaf")) {
        p.drawPath(flamePath(QPointF(7, 27), 14));
    } else {
        p.drawPath(starPath(QPointF(7, 20), 5.5, 2.3));
    }
    // The title is centred in x 20 to 144, y 4 to 36, with a white outline of width 0.8.
    lettering(p, title, font(face::sinhalaSerif, QFont::Bold), QRectF(20, 4, 124, 32),
              colour.darker(115), Qt::AlignCenter, Qt::white, 0.8);
    return img;
}

QImage ordinaryLevel(const QString &subject, const QString &part, const QColor &colour)
{
    // The four titles share one layout within the narrowest of their buttons (137 pixels wide
    // for the 148 of the picture).
    QImage img = shaded(148, 40, Qt::white, QColor(0xee, 0xf2, 0xf4));
    Painter p(img);
    const QRectF v = shown(148, 40, 137, 39);
    // The tab reaches 33 pixels past v's left edge, so the same 33 pixels show whatever part of
    // the picture is cut off.
    const QRectF tab(0, 0, v.left() + 33, 40);
    p.fillRect(tab, vertical(tab, colour.lighter(125), colour.darker(120)));
    // Both labels are centred on v.left() + 16. "O/L" spans v.left() + 2 to 30, and the year spans
    // v.left() + 5 to 27.
    lettering(p, QStringLiteral("O/L"), font(face::helvetica, QFont::Bold),
              QRectF(v.left() + 2, 6, 28, 14), Qt::white);
    lettering(p, QStringLiteral("2009"), font(face::helvetica, QFont::Bold),
              QRectF(v.left() + 5, 25, 22, 8), QColor(255, 255, 255, 230));
    // Text starts five pixels past the tab.
    const double x = tab.right() + 5;
    // The subject and part are joined with a space into one path, so they fit as one title up to
    // v's right edge.
    const QPainterPath t
        = runsPath({{subject, font(face::helvetica, QFont::Bold)},
                    {QStringLiteral(" ") + part, font(face::helvetica, QFont::Bold)}});
    letter(p, fit(t, QRectF(x, 6, v.right() - x, 16), Qt::AlignLeft | Qt::AlignVCenter),
           colour.darker(150));
    lettering(p, QStringLiteral("(2009)"), font(face::helvetica, QFont::Bold),
              QRectF(x, 26, 60, 8.5), QColor(0x60, 0x60, 0x68), Qt::AlignLeft | Qt::AlignVCenter);
    // The rule starts 34 pixels past x, after the left-aligned year, and runs to v's right edge.
    p.fillRect(QRectF(x + 34, 29.5, v.right() - x - 34, 1), colour);
    return img;
}

QImage learnSinhala()
{
    // Shown on a 137 x 39 button: columns 5 to 142.
    QImage img = shaded(148, 40, QColor(0xff, 0xf2, 0xb8), QColor(0xff, 0xd8, 0x6a));
    Painter p(img);
    const QRectF v = shown(148, 40, 137, 39);
    // The circle is centred 15.5 past v's left edge with radius 15, so it spans v.left() + 0.5 to
    // v.left() + 30.5.
    const QPointF c(v.left() + 15.5, 20);
    p.setPen(QPen(QColor(0x9a, 0x10, 0x18), 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 15, 15);
    // A 20-pixel box centred on the circle.
    lettering(p, s(u"අ"), font(face::sinhalaSans, QFont::Bold), QRectF(c.x() - 10, 10, 20, 20),
              QColor(0xc0, 0x14, 0x1e));
    // Text starts 20 past the centre, five pixels clear of the circle's edge.
    const double x = c.x() + 20;
    lettering(p, QStringLiteral("Learn Sinhala"), font(face::helvetica, QFont::Bold),
              QRectF(x, 5, v.right() - x, 16), QColor(0x5a, 0x20, 0x08));
    lettering(p, s(u"අ  ආ  ඇ  ඈ  ඉ  ඊ"), font(face::sinhalaSans, QFont::Bold),
              QRectF(x, 24, v.right() - x, 11), QColor(0x9a, 0x10, 0x18));
    return img;
}

QImage agriculture()
{
    QImage img = shaded(148, 40, QColor(0x7c, 0xc4, 0xf0), QColor(0xc8, 0xe8, 0xf8));
    Painter p(img);
    p.setPen(Qt::NoPen);
    // The sun is drawn before the fields, so any field that reaches it covers that part.
    p.setBrush(QColor(0xff, 0xe0, 0x40));
    p.drawEllipse(QPointF(134, 9), 6, 6);
    // Terraced fields.
    const QColor greens[]
        = {QColor(0x5a, 0xb0, 0x2a), QColor(0x3a, 0x90, 0x20), QColor(0x2a, 0x70, 0x18)};
    // Each field starts eight rows lower than the last and is filled down to the bottom. Later,
    // darker fields cover the lower part of earlier ones, leaving a wavy band of each.
    for (int i = 0; i < 3; ++i) {
        QPainterPath field;
        field.moveTo(0, 18 + i * 8);
        field.cubicTo(50, 12 + i * 8, 100, 24 + i * 8, 148, 16 + i * 8);
        field.lineTo(148, 40);
        field.lineTo(0, 40);
        field.closeSubpath();
        p.setBrush(greens[i]);
        p.drawPath(field);
    }
    const QPainterPath en
        = fit(textPath(QStringLiteral("A/L Agriculture"), font(face::helvetica, QFont::Bold)),
              QRectF(6, 3, 122, 14), Qt::AlignLeft | Qt::AlignVCenter);
    letter(p, en, Qt::white, QColor(0x10, 0x40, 0x10), 1.2);
    lettering(p, s(u"කෘෂිකර්මය"), font(face::sinhalaSans, QFont::Bold), QRectF(6, 20, 136, 17),
              QColor(0xff, 0xea, 0x50), Qt::AlignCenter, QColor(0x10, 0x38, 0x08), 1.2);
    return img;
}

QImage examinations()
{
    // Shown on a 137 x 39 button: columns 3 to 140.
    QImage img = shaded(144, 36, Qt::white, QColor(0xf2, 0xee, 0xe2));
    Painter p(img);
    // Bands of two rows at top and bottom of the 36-row picture. v is only used for columns, since
    // the button is taller than the picture.
    p.fillRect(QRectF(0, 0, 144, 2), QColor(0x8a, 0x12, 0x1c));
    p.fillRect(QRectF(0, 34, 144, 2), QColor(0xe0, 0xa0, 0x18));
    const QRectF v = shown(144, 36, 137, 39);
    stateEmblem(p, QPointF(v.left() + 15, 18), 14);
    // The two lines are stacked at pitch 128 and fitted into rows 4 to 32, from v.left() + 35 to
    // one pixel short of v's right edge.
    letter(p,
           fit(lines({s(u"විභාග"), s(u"දෙපාර්තමේන්තුව")}, font(face::sinhalaSans, QFont::Bold), 128),
               QRectF(v.left() + 35, 4, v.right() - v.left() - 36, 28)),
           QColor(0x7a, 0x10, 0x18));
    return img;
}

QImage writer()
{
    QImage img = shaded(144, 48, QColor(0xf8, 0xee, 0xd8), QColor(0xe8, 0xd6, 0xb0));
    Painter p(img);
    // A pencil sketch of an elderly writer: hatched hair, spectacles, collar.
    const QColor lead(0x3a, 0x30, 0x28);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lead, 1.1, Qt::SolidLine, Qt::RoundCap));
    // The head outline is three curves that close back at (14, 18).
    QPainterPath head;
    head.moveTo(14, 18);
    head.cubicTo(13, 6, 33, 4, 33, 17);
    head.cubicTo(33, 27, 28, 33, 23.5, 33);
    head.cubicTo(18, 33, 14, 27, 14, 18);
    p.drawPath(head);
    // Nine hair strokes two pixels apart. Their tops step by i % 3 and their bottoms by i % 2, so
    // the hatching is uneven.
    for (int i = 0; i < 9; ++i)
        p.drawLine(QPointF(15 + i * 2, 9 - (i % 3) * 0.5), QPointF(13.5 + i * 2.2, 14 + (i % 2)));
    p.setPen(QPen(lead, 0.9));
    // Two lenses centred at x 19.5 and 27.5, each 3 wide in radius. The bridge from 22.5 to 24.5
    // joins their inner edges.
    p.drawEllipse(QPointF(19.5, 19), 3, 2.4);
    p.drawEllipse(QPointF(27.5, 19), 3, 2.4);
    p.drawLine(QPointF(22.5, 19), QPointF(24.5, 19));
    p.drawLine(QPointF(24, 21), QPointF(23, 25));
    p.drawLine(QPointF(21, 28), QPointF(26, 28));
    // Three subpaths in one path: the left shoulder, the right shoulder, and a V collar from the
    // neck points (19, 33) and (28, 33) down to (23.5, 41).
    QPainterPath shoulders;
    shoulders.moveTo(4, 47);
    shoulders.cubicTo(6, 37, 14, 35, 19, 33);
    shoulders.moveTo(28, 33);
    shoulders.cubicTo(34, 35, 41, 37, 43, 47);
    shoulders.moveTo(19, 33);
    shoulders.lineTo(23.5, 41);
    shoulders.lineTo(28, 33);
    p.setPen(QPen(lead, 1.1));
    p.drawPath(shoulders);
    // Seven faint slanted lines shade the right side of the chest.
    p.setPen(QPen(QColor(0x3a, 0x30, 0x28, 110), 0.7));
    for (int i = 0; i < 7; ++i)
        p.drawLine(QPointF(30 + i * 1.8, 37 + i * 0.4), QPointF(27 + i * 1.8, 46));
    // The name's two lines are stacked at pitch 125 and fitted into x 50 to 138, y 5 to 43, right
    // of the sketch.
    letter(p,
           fit(lines({s(u"අමරසේන"), s(u"විජේරත්න")}, font(face::sinhalaSerif, QFont::Bold), 125),
               QRectF(50, 5, 88, 38)),
           QColor(0x4a, 0x24, 0x10));
    return img;
}

QImage tripitaka()
{
    // Drawn on a layer made by canvas with no colour, then flattened onto buttonFace.
    QImage layer = canvas(139, 50);
    Painter p(layer);
    dharmaWheel(p, QPointF(24, 25), 19, QColor(0xf4, 0xc0, 0x30), QColor(0x7a, 0x3a, 0x04));
    lettering(p, s(u"ත්\u200Dරිපිටකය"), font(face::sinhalaSerif, QFont::Bold), QRectF(49, 8, 86, 34),
              QColor(0x7a, 0x10, 0x14));
    // Painting ends before the layer is handed to flattenOn, so all drawing is finished when it is
    // read.
    p.end();
    return flattenOn(layer, buttonFace);
}

QImage dahamPasala()
{
    QImage img = shaded(115, 53, QColor(0xff, 0xf4, 0xd8), QColor(0xff, 0xd0, 0x80));
    Painter p(img);
    // The lotus is placed at row 47 near the foot of the 53-row picture.
    lotus(p, QPointF(15, 47), 19, QColor(0xf8, 0x9a, 0xb8), QColor(0xc0, 0x30, 0x60));
    lettering(p, s(u"අපේ"), font(face::sinhalaSans, QFont::Bold), QRectF(40, 4, 60, 14),
              QColor(0xc0, 0x5a, 0x08));
    lettering(p, s(u"දහම් පාසල"), font(face::sinhalaSerif, QFont::Bold), QRectF(33, 20, 79, 28),
              QColor(0x7a, 0x0c, 0x14));
    return img;
}

} // namespace

void paintFaces(QList<Picture> &out)
{
    // The pictures are added in order of their Command number; the numbers skip some values.
    out.append(jpeg(QStringLiteral("portal.Command2.picture"), governmentInformation()));
    out.append(jpeg(QStringLiteral("portal.Command5.picture"), kapruka()));
    out.append(jpeg(QStringLiteral("portal.Command11.picture"), gazette()));
    out.append(jpeg(QStringLiteral("portal.Command12.picture"), britannica()));
    out.append(jpeg(QStringLiteral("portal.Command13.picture"), discoveryKids()));
    out.append(jpeg(QStringLiteral("portal.Command14.picture"), geographicKids()));
    out.append(jpeg(QStringLiteral("portal.Command15.picture"), schoolNet()));
    out.append(jpeg(QStringLiteral("portal.Command17.picture"), onlineEnglish()));
    out.append(jpeg(QStringLiteral("portal.Command18.picture"), webmath()));
    out.append(jpeg(QStringLiteral("portal.Command19.picture"), circulars()));
    // This entry is built field by field with Format::Bmp and 256, not through jpeg.
    out.append({QStringLiteral("portal.Command20.picture"), Format::Bmp, skoool(), 256, false, 0});
    out.append(jpeg(QStringLiteral("portal.Command21.picture"), ketapathPawura()));
    out.append(jpeg(QStringLiteral("portal.Command22.picture"), madura()));
    out.append(jpeg(QStringLiteral("portal.Command23.picture"), danuma()));
    out.append(jpeg(QStringLiteral("portal.Command24.picture"), wikipedia()));
    out.append(jpeg(QStringLiteral("portal.Command25.picture"), starfall()));
    out.append(jpeg(QStringLiteral("portal.Command26.picture"), jataka()));
    out.append(jpeg(QStringLiteral("portal.Command27.picture"), wedananasala()));
    out.append(jpeg(QStringLiteral("portal.Command28.picture"), vidunena()));
    out.append(jpeg(QStringLiteral("portal.Command29.picture"), institute()));
    out.append(
        jpeg(QStringLiteral("portal.Command30.picture"),
             seriesTitle(s(u"ලෝවැඩ සඟරාව"), QColor(0x1e, 0x6b, 0x2a), QStringLiteral("leaf"))));
    out.append(
        jpeg(QStringLiteral("portal.Command31.picture"),
             seriesTitle(s(u"සිරිත් මල්දම"), QColor(0x7a, 0x2a, 0x9a), QStringLiteral("flower"))));
    out.append(jpeg(QStringLiteral("portal.Command32.picture"),
                    seriesTitle(s(u"සුභාෂිතය"), QColor(0x1a, 0x3c, 0x9a), QStringLiteral("star"))));
    const QColor science(0x1f, 0x8a, 0x3a);
    const QColor maths(0x1f, 0x4f, 0xa8);
    // The Science and Mathematics titles share their subject colour, so each pair of parts
    // matches.
    out.append(jpeg(QStringLiteral("portal.Command33.picture"),
                    ordinaryLevel(QStringLiteral("Science"), QStringLiteral("II"), science)));
    out.append(jpeg(QStringLiteral("portal.Command34.picture"),
                    ordinaryLevel(QStringLiteral("Mathematics"), QStringLiteral("I"), maths)));
    out.append(jpeg(QStringLiteral("portal.Command35.picture"), learnSinhala()));
    out.append(jpeg(QStringLiteral("portal.Command36.picture"),
                    ordinaryLevel(QStringLiteral("Mathematics"), QStringLiteral("II"), maths)));
    out.append(jpeg(QStringLiteral("portal.Command37.picture"),
                    ordinaryLevel(QStringLiteral("Science"), QStringLiteral("I"), science)));
    out.append(jpeg(QStringLiteral("portal.Command38.picture"), agriculture()));
    out.append(jpeg(QStringLiteral("portal.Command39.picture"), examinations()));
    out.append(jpeg(QStringLiteral("portal.Command40.picture"), writer()));
    // Built field by field with Format::Gif and 128.
    out.append(
        {QStringLiteral("portal.Command41.picture"), Format::Gif, tripitaka(), 128, false, 0});
    // Only this image is converted to Format_RGB32 here. It goes in as Format::ProgressiveJpeg
    // with 256 and 94.
    out.append({QStringLiteral("portal.Command42.picture"), Format::ProgressiveJpeg,
                dahamPasala().convertToFormat(QImage::Format_RGB32), 256, false, 94});
}

} // namespace art

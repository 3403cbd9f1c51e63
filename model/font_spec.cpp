// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts by pixel size, with substitutes for the faces that Linux desktops do not have.
#include "model/font_spec.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace kelora {

namespace {

// Metric-compatible or look-alike faces from Debian's fonts-liberation for the stored faces.
// clang-format off
constexpr FaceSubstitute kCommonSubstitutes[] = {
    {.face = QLatin1StringView("MS Sans Serif"), .family = QLatin1StringView("Liberation Sans")},
    {.face = QLatin1StringView("Arial"), .family = QLatin1StringView("Liberation Sans")},
    {.face = QLatin1StringView("Britannic Bold"), .family = QLatin1StringView("Liberation Sans Narrow"), .weight = 700},
};
// clang-format on

// Whether a face is really installed, not merely matched by fontconfig: looked up in the
// installed families (QFontDatabase::hasFamily would first run fontconfig's substitution rules
// on the name, a fraction of a millisecond each time). Asked once per face,
// and again after the fonts the program knows have changed (a font added or removed while it
// runs), so that a face that comes or goes is used or replaced from then on.
bool isInstalled(QLatin1StringView face)
{
    static QHash<QString, bool> known;
    static const bool watching = [] {
        if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QObject::connect(application, &QGuiApplication::fontDatabaseChanged, application,
                             [] { known.clear(); });
        return true;
    }();
    Q_UNUSED(watching);
    const QString name(face);
    auto it = known.constFind(name);
    if (it == known.constEnd())
        it = known.insert(name, QFontDatabase::families().contains(name, Qt::CaseInsensitive));
    return *it;
}

const FaceSubstitute *substituteFor(QLatin1StringView face, std::span<const FaceSubstitute> window)
{
    if (isInstalled(face))
        return nullptr;
    for (const std::span<const FaceSubstitute> table :
         {window, std::span<const FaceSubstitute>(kCommonSubstitutes)}) {
        for (const FaceSubstitute &substitute : table) {
            if (substitute.face == face)
                return &substitute;
        }
    }
    return nullptr;
}

} // namespace

PaintedText PaintedFace::text(const QString &codes) const
{
    return {font, convert && !codes.isEmpty() ? convert(codes) : codes};
}

PaintedFace paintedFace(const FontSpec &spec, std::span<const FaceSubstitute> window)
{
    PaintedFace face{QFont(QString(spec.face))};
    QFont &font = face.font;
    font.setPixelSize(spec.pixelSize());
    font.setWeight(QFont::Weight(spec.weight));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeout);
    if (const FaceSubstitute *substitute = substituteFor(spec.face, window)) {
        font.setFamily(QString(substitute->family));
        if (substitute->weight != 0)
            font.setWeight(QFont::Weight(substitute->weight));
        face.convert = substitute->convert;
    }
    return face;
}

std::jthread fillFontListInBackground()
{
    return std::jthread([] { QFontDatabase::families(); });
}

} // namespace kelora

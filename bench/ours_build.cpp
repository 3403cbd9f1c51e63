// SPDX-License-Identifier: GPL-3.0-or-later
// One portal window build, in process, against the floor no build can beat: decoding the
// window's pictures and nothing else, whole, and also only as far as the window shows them.
// Each build starts with an empty picture cache, so it decodes every picture itself. Rounds
// alternate the three, after a warm-up of each.
//
//   kelora-bench-build ROUNDS
#include "app/qt_platform.h"
#include "app/window_manager.h"
#include "assets/asset_catalogue.h"
#include "bench/bench_support.h"
#include "model/form.h"
#include "model/pictures.h"
#include "portal/portal_window.h"

#include <QApplication>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace kelora;

// The distinct picture files of the portal window.
std::vector<const PictureAsset *> portalPictures()
{
    std::vector<const PictureAsset *> files;
    QSet<QString> seen;
    for (const PictureAsset &asset : allAssets()) {
        if (asset.id.startsWith(QLatin1StringView("portal."))
            && !seen.contains(QString(asset.resource))) {
            seen.insert(QString(asset.resource));
            files.push_back(&asset);
        }
    }
    return files;
}

// Decodes every file whole, as a plain program would; or, with a `window` size, only what
// the window shows: the background as far as the window reaches, the rest whole. The second is
// a stricter floor, since the build decodes no more than that.
qint64 decode(const std::vector<const PictureAsset *> &files, QSize window = {})
{
    QElapsedTimer clock;
    clock.start();
    for (const PictureAsset *asset : files) {
        QByteArray data = assetData(*asset);
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        if (window.isValid() && asset->id == QLatin1StringView("portal.window.picture"))
            reader.setClipRect(QRect(QPoint(0, 0), window));
        if (reader.read().isNull()) {
            std::fprintf(stderr, "cannot decode %s\n", asset->resource.data());
            std::exit(1);
        }
    }
    return clock.nsecsElapsed();
}

qint64 buildPortal(WindowManager &environment)
{
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<Form> portal = Form::load(portalWindow(), environment);
    const qint64 elapsed = clock.nsecsElapsed();
    if (portal->controls().size() != 67) {
        std::fprintf(stderr, "the portal window has %zu controls\n", portal->controls().size());
        std::exit(1);
    }
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace kelora::bench;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    QApplication app(argc, argv);
    QtPlatform platform;
    WindowManager windows(platform);
    const auto files = portalPictures();
    if (files.size() != 55) {
        std::fprintf(stderr, "the portal window shows %zu picture files\n", files.size());
        return 1;
    }

    const QSize window = Form::load(portalWindow(), windows)->size();
    decode(files);
    decode(files, window);
    buildPortal(windows);
    std::vector<qint64> decodes, shown, builds;
    for (int round = 0; round < rounds; ++round) {
        decodes.push_back(decode(files));
        shown.push_back(decode(files, window));
        builds.push_back(buildPortal(windows));
    }
    report(QStringLiteral("build_ns"), median(builds));
    report(QStringLiteral("decode_ns"), median(decodes));
    report(QStringLiteral("decode_shown_ns"), median(shown));
    report(QStringLiteral("pictures"), double(files.size()));
    return 0;
}

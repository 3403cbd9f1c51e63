// SPDX-License-Identifier: GPL-3.0-or-later
// Kelora's repaints on hover: with the portal window on the screen as the program shows it,
// the real pointer is moved (a warp of the display's pointer, so the window system delivers the
// moves) from the bare window onto a link button, on to a second one, onto the about button
// and back to the bare window. For each move the area of every paint that follows is summed,
// widget by widget, and set against the floor: the area of the buttons whose caption came or
// went, which must be painted and need nothing else. Each move is made just after the clock
// readout changed, so that no clock paint falls among its paints.
//
//   kelora-bench-hover            (needs a display: the offscreen platform moves no pointer)
#include "bench/bench_support.h"
#include "bench/started_program.h"
#include "model/form.h"
#include "portal/link_catalogue.h"
#include "portal/portal_spec.h"

#include <QApplication>

#include <QCursor>
#include <QPaintEvent>
#include <QWindow>

#include <cstdio>
#include <map>

namespace {

using namespace kelora;
using namespace kelora::bench;

// Where the pointer goes in each case: a control's centre, or the bare window.
struct Case
{
    const char *figure;
    const char *description;
    QLatin1StringView control; // empty: the bare window
};

// clang-format off
constexpr Case kCases[] = {
    {.figure = "onto_link", .description = "onto a link button from the bare window", .control = QLatin1StringView("lakbima")},
    {.figure = "link_to_link", .description = "from one link button to the next", .control = QLatin1StringView("lankadeepa")},
    {.figure = "onto_about", .description = "onto the about button (no caption)", .control = QLatin1StringView("Command43")},
    {.figure = "to_bare", .description = "back to the bare window, two captions go", .control = QLatin1StringView()},
};
// clang-format on

// Watches every paint of the window and its child widgets: the area painted, the region of
// each frame in window coordinates, the pointer moves delivered and the readout's paints. A
// frame is one pass of Qt's repaint of the window, which starts at its update request.
class PaintWatcher : public QObject
{
public:
    explicit PaintWatcher(Form &window) : QObject(&window), m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    long long area = 0;
    long long windowArea = 0; // of it, the window's own paints
    int frames = 0;
    int moves = 0;
    int clockPaints = 0;
    std::map<int, QRegion> framePainted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        const bool ours = widget && (widget == &m_window || m_window.isAncestorOf(widget));
        switch (event->type()) {
        case QEvent::UpdateRequest:
            if (widget == &m_window || watched == m_window.windowHandle())
                ++frames;
            break;
        case QEvent::MouseMove:
            if (ours)
                ++moves;
            break;
        case QEvent::Paint:
            if (ours) {
                const QRegion region = static_cast<QPaintEvent *>(event)->region();
                for (const QRect &r : region) {
                    area += qint64(r.width()) * r.height();
                    if (widget == &m_window)
                        windowArea += qint64(r.width()) * r.height();
                }
                framePainted[frames] += region.translated(widget->mapTo(&m_window, QPoint()));
                if (widget == &m_window
                    && region.intersects(m_window.at(Frmkel::Label3).pixelRect()))
                    ++clockPaints;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    Form &m_window;
};

// A point of the window that no control covers, where a move belongs to the window itself.
QPoint barePoint(Form &window)
{
    for (int y = 10; y < window.height(); y += 10) {
        for (int x = 10; x < window.width(); x += 10) {
            bool covered = false;
            for (const Control &control : window.controls())
                covered = covered || control.pixelRect().adjusted(-4, -4, 4, 4).contains(x, y);
            if (!covered)
                return {x, y};
        }
    }
    return {};
}

QHash<QString, QString> linkCaptions(Form &window)
{
    QHash<QString, QString> captions;
    for (const LinkEntry &link : kLinkCatalogue)
        captions.insert(QString(link.controlName),
                        window.control(QString(link.controlName)).caption());
    return captions;
}

} // namespace

int main(int argc, char *argv[])
{
    StartedProgram program(argc, argv);
    WindowManager &windows = program.windows;
    Form &portal = windows.Get(WindowId::Frmkel);
    PaintWatcher watcher(portal);

    if (!waitForFirstHandOver(portal))
        return 1;
    waitMs(1000);
    const QPoint bare = barePoint(portal);
    QCursor::setPos(portal.mapToGlobal(bare));
    waitMs(500);

    for (const Case &move : kCases) {
        // Just after the readout's paint of a new second.
        const int clockPaints = watcher.clockPaints;
        if (!waitUntil([&] { return watcher.clockPaints > clockPaints; }, 3000)) {
            std::fprintf(stderr, "the clock readout was not painted within 3 s\n");
            return 1;
        }
        waitMs(20);
        const QHash<QString, QString> before = linkCaptions(portal);
        const long long area = watcher.area;
        const long long windowArea = watcher.windowArea;
        const int frame = watcher.frames;
        const int moves = watcher.moves;
        const QPoint to = move.control.isEmpty()
            ? bare
            : portal.control(QString(move.control)).pixelRect().center();
        QCursor::setPos(portal.mapToGlobal(to));
        if (!waitUntil([&] { return watcher.moves > moves; }, 2000)) {
            std::fprintf(stderr, "the pointer move %s was not delivered\n", move.description);
            return 1;
        }
        waitMs(300);
        if (watcher.clockPaints != clockPaints + 1) {
            std::fprintf(stderr, "the clock readout was painted during the move %s\n",
                         move.description);
            return 1;
        }

        // The floor: every button whose caption came or went, painted once.
        const QHash<QString, QString> after = linkCaptions(portal);
        QRegion changed;
        for (auto it = after.begin(); it != after.end(); ++it) {
            if (it.value() != before.value(it.key()))
                changed += portal.control(it.key()).pixelRect();
        }
        long long floor = 0;
        for (const QRect &r : changed)
            floor += qint64(r.width()) * r.height();
        const QString name = QString::fromLatin1(move.figure);
        report(QStringLiteral("hover_%1_px").arg(name), double(watcher.area - area));
        report(QStringLiteral("hover_%1_window_px").arg(name),
               double(watcher.windowArea - windowArea));
        report(QStringLiteral("hover_%1_floor_px").arg(name), double(floor));
        // The first frame after the move must show every caption change.
        if (!changed.isEmpty()) {
            const auto next = watcher.framePainted.upper_bound(frame);
            const QRegion nextFrame = next == watcher.framePainted.end() ? QRegion() : next->second;
            report(QStringLiteral("hover_%1_next_frame").arg(name),
                   nextFrame.intersected(changed) == changed ? 1 : 0);
        }
    }
    return 0;
}

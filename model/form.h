// SPDX-License-Identifier: GPL-3.0-or-later
// Form: a live window built from its description. It creates the windowed controls as child
// widgets, paints the windowless ones itself, routes pointer events by the stacking rules and
// runs the timers, handing every event to the handler bound to it.
#pragma once

#include "model/control.h"
#include "model/pictures.h"
#include "model/window_definition.h"

#include <QHash>
#include <QImage>
#include <QWidget>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <span>

namespace kelora {

class Environment;

class Form : public QWidget
{
    Q_OBJECT

public:
    // Builds the window and every control of the description, then what the definition sets
    // up (the portal's clock); the window stays hidden and its timers stopped until start().
    // Throws RuntimeError when a picture cannot be decoded, when the definition binds a handler
    // to a control the description does not have, and when its set-up fails.
    static std::unique_ptr<Form> load(const WindowDefinition &definition, Environment &environment);
    ~Form() override;

    const WindowDefinition &definition() const { return m_definition; }
    const WindowSpec &spec() const { return m_definition.spec; }
    WindowId id() const { return m_definition.id; }
    Environment &environment() const { return m_environment; }

    // Places the window centred on the screen and starts its timers in description order (see
    // startTimers()).
    void start();
    // Stops the timers and hides the window; no event of it is handled afterwards.
    void shutDown();
    bool isShutDown() const { return m_shutDown; }

    // Controls in description order; by their place in the description (see placeOf()), by
    // name (and array index), or by control id.
    std::deque<Control> &controls() { return m_controls; }
    Control &at(std::size_t place) { return m_controls[place]; }
    Control &control(QStringView name, int index = -1);
    Control &control(int controlId, int index = -1);

    // How far the window is drawn scaled down to fit its screen's work area: 1 where it fits.
    // Only what reaches the screen is scaled: the description, the control properties and the
    // handlers keep their twips.
    double scale() const { return m_scale; }
    // A picture as this window draws it on its screen (see Pictures::onScreen); the pictures
    // it has decoded go with the window.
    QImage shownPicture(QLatin1StringView assetId)
    {
        return m_pictures.onScreen(assetId, m_scale, m_dpr);
    }
    // The font and text to paint a control's caption in, with the window's own substitutes.
    PaintedText paintedText(const ControlSpec &control, const QString &codes) const;

    // Window properties.
    QString caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    int windowStateValue() const; // 0 normal, 1 minimised, 2 maximised
    void setWindowStateValue(int state);
    int outerWidthTwips() const { return spec().clientWidth; }

    // Showing and hiding, by the rules of form_sight.cpp. Shows the window and brings it to the
    // front; a minimised window stays minimised.
    void showWindow();
    // Hides the window; asked by one of its own handlers, once the event's handlers are done.
    void hideWindow();

    // Runs the handler bound to (source, event) as the event would.
    void dispatch(Control *source, Event event);
    // One wake-up of timers of the window: their handlers run in the order given, as one event
    // (what waits for the end of an event's handlers waits for the last of them), and what they
    // changed is painted before this returns.
    void tick(std::span<Control *const> timers);
    // A tick of a timer control, as its QTimer delivers it.
    void tick(Control &timer)
    {
        Control *const one[] = {&timer};
        tick(one);
    }
    // Whether the window is on the screen: shown and not minimised.
    bool isSeen() const;

    // The control that takes a pointer event at a client pixel: windowed controls first, then
    // visible labels and images in description order; null for the window itself.
    Control *controlAt(QPoint pos);

    // Repaints the part of the surface that a windowless control covers.
    void updateControl(const Control &control);
    // A windowless control was shown or hidden: its place is repainted once the running
    // event is handled, if it is then still in the other state than the surface shows
    // (form_sight.cpp).
    void visibilityChanged();

    // Runs `step` with the program's error convention: a RuntimeError is reported and the
    // rest of the step skipped, the end of the program stops it quietly.
    void guarded(const std::function<void()> &step);

Q_SIGNALS:
    // The window came into sight or went out of it (see isSeen()). Told as the window comes
    // into sight, before it is painted again.
    void seenChanged(bool seen);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Form(const WindowDefinition &definition, Environment &environment);
    // Building from the description (form_build.cpp).
    void build();
    void checkBindings() const;
    void buildControl(const ControlSpec &spec);
    // Timers (form_timers.cpp).
    void startTimers();
    void stopTimers();
    // Sight, and what waits for the end of an event's handlers (form_sight.cpp).
    void updateSeen();
    void beginHandlers();
    void endHandlers();
    void hideIfPending();
    void repaintVisibility();
    // Painting and its caches (form_paint.cpp).
    void paintControl(QPainter &painter, const Control &control);
    void releasePixels();
    // Pointer routing (form_pointer.cpp).
    Control *windowlessAt(QPoint pos);
    void endPointerPress();

    const WindowDefinition &m_definition;
    Environment &m_environment;
    Pictures m_pictures;
    double m_scale = 1.0;
    qreal m_dpr = 1.0;
    std::deque<Control> m_controls;
    QImage m_background;
    // The faces the captions are painted in, by stored font. A font kept from one paint to the
    // next keeps what Qt has looked up for it, which a font made afresh looks up again.
    mutable QHash<const FontSpec *, PaintedFace> m_faces;
    Control *m_captured = nullptr; // the windowless control pressed while the button is held
    bool m_capturing = false;
    bool m_shutDown = false;
    // Sight: written in form_sight.cpp alone, whose header states their rules.
    bool m_seen = false;            // as seenChanged() last told
    bool m_comingIntoSight = false; // while seenChanged(true) is being emitted
    bool m_shownOnce = false;
    int m_handlersRunning = 0; // nested runs of an event's handlers
    bool m_hidePending = false;
    bool m_visibilityLookWaiting = false;                // for the end of the running handlers
    bool m_visibilityRepaintPosted = false;              // for the next pass of the event loop
    std::array<Handler, kEventCount> m_windowHandlers{}; // the window's own events
};

} // namespace kelora

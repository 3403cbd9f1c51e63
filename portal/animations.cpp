// The portal window's timer handlers.
#include "portal/animations.h"

#include "model/environment.h"
#include "model/form.h"
#include "model/platform.h"

#include <QLocale>

namespace kelora {

namespace {

// The readout's texts change once a second at most, but the timer ticks some sixty times a
// second, and formatting costs far more than the rest of a tick (the long time format names
// the time zone, which the C library looks up afresh each time). So each text is formatted
// again only when its date, its second or the locale changed; otherwise the last text is
// set again, which repaints nothing.
struct Formatted
{
    QLocale locale;
    qint64 key = -1; // the day, or the second of the day, the text was formatted for
    QString text;
};

const QString &dateText(const QLocale &locale, QDate date)
{
    static Formatted last;
    if (date.toJulianDay() != last.key || locale != last.locale)
        last = {locale, date.toJulianDay(), locale.toString(date, QLocale::ShortFormat)};
    return last.text;
}

const QString &timeText(const QLocale &locale, QTime time)
{
    static Formatted last;
    const qint64 second = time.isValid() ? time.msecsSinceStartOfDay() / 1000 : -2;
    if (second != last.key || locale != last.locale)
        last = {locale, second, locale.toString(time, QLocale::LongFormat)};
    return last.text;
}

} // namespace

void dateTimeTick(Form &portal, Control *)
{
    // Date and time are read separately, date first, so across midnight one tick may show the
    // old date beside the new day's time; the next tick mends it.
    Platform &platform = portal.environment().platform();
    const QLocale locale = QLocale::system();
    portal.control(u"Label2").setCaption(dateText(locale, platform.now().date()));
    portal.control(u"Label3").setCaption(timeText(locale, platform.now().time()));
}

void showEmblem(Form &portal, Control *)
{
    portal.control(u"Image1").setVisible(true);
}

void hideEmblem(Form &portal, Control *)
{
    portal.control(u"Image1").setVisible(false);
}

void creditLineStep(Form &portal, Control *)
{
    Control &line = portal.control(u"Label1");
    const float width = line.width();
    if (line.left() <= -width) {
        // The line starts again far to the right: at the splash window's outer width in twips,
        // taken as centimetres. Reading that width loads the splash window, hidden, whose
        // hand-over then shows this window.
        const int splashWidth = portal.environment().Get(WindowId::Form1).outerWidthTwips();
        line.setLeft(float(splashWidth));
    } else {
        line.move(line.left() - 10.0f);
    }
}

} // namespace kelora

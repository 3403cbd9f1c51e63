// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible interfaces for a Form and for the windowless controls it paints itself. Qt gives
// every child widget an interface of its own; a windowless image or label has no widget, so
// without these a screen reader could neither find nor press the title strip's close and
// minimise images, nor read the date, the time or the credit line.
#include "model/form_accessible.h"

#include "model/form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace kelora {

namespace {

// One windowless control. It holds its window weakly and its control by position, since the
// window may be unloaded while a screen reader still holds the interface. A label is static
// text named by its caption as it is painted; an image is named by the window.
class WindowlessAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    WindowlessAccessible(Form *form, size_t index, AccessibleText text, bool pressable)
        : m_form(form), m_index(index), m_text(std::move(text)), m_pressable(pressable)
    {
    }

    size_t index() const { return m_index; }

    bool isValid() const override { return m_form && !m_form->isShutDown(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_form ? m_form->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        return m_form ? QAccessible::queryAccessibleInterface(m_form.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (isLabel())
                return isValid() ? m_form->paintedText(control().spec(), control().caption()).text
                                 : QString();
            return m_text.name;
        case QAccessible::Description:
            return m_text.description;
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!shown())
            return {};
        // Only the part inside the window can be seen or pressed.
        const QRect r = control().pixelRect() & m_form->rect();
        return {m_form->mapToGlobal(r.topLeft()), r.size()};
    }

    QAccessible::Role role() const override
    {
        if (isLabel())
            return QAccessible::StaticText;
        return m_pressable ? QAccessible::Button : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            state.invalid = true;
        else if (!shown())
            state.invisible = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && m_pressable)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        return m_pressable ? QStringList{pressAction()} : QStringList{};
    }

    // A press is a click on the control: the same handler runs, under the same error rules.
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && m_pressable && isValid() && control().isVisible())
            m_form->dispatch(&control(), Event::Click);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    bool shown() const { return isValid() && m_form->isVisible() && control().isVisible(); }

private:
    Control &control() const { return m_form->controls()[m_index]; }
    bool isLabel() const { return m_form && control().kind() == ControlKind::Label; }

    QPointer<Form> m_form;
    size_t m_index;
    AccessibleText m_text;
    bool m_pressable;
};

// The window: Qt's view of its child widgets, followed by its labels and named images.
// Qt's childAt() asks the children in this order, so widgets win over what lies beneath.
class FormAccessible final : public QAccessibleWidget
{
public:
    explicit FormAccessible(Form *form) : QAccessibleWidget(form, QAccessible::Window) { }

    ~FormAccessible() override
    {
        for (QAccessible::Id id : m_windowless)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The window's caption, also while it is minimised, when Qt would read its empty icon text.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return form()->caption();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(windowless().size());
    }

    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const std::vector<QAccessible::Id> &ids = windowless();
        if (size_t(index - widgets) >= ids.size())
            return nullptr;
        return QAccessible::accessibleInterface(ids[size_t(index - widgets)]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::vector<QAccessible::Id> &ids = windowless();
        for (size_t i = 0; i < ids.size(); ++i) {
            if (QAccessible::accessibleInterface(ids[i]) == child)
                return QAccessibleWidget::childCount() + int(i);
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    // The interface of a windowless control, or null when it has none.
    QAccessibleInterface *windowlessInterface(const Control &control) const
    {
        for (QAccessible::Id id : windowless()) {
            auto *iface = static_cast<WindowlessAccessible *>(QAccessible::accessibleInterface(id));
            if (iface && &form()->controls()[iface->index()] == &control)
                return iface;
        }
        return nullptr;
    }

private:
    Form *form() const { return static_cast<Form *>(widget()); }

    // Made on first use once the window has all its controls; the set never changes after.
    const std::vector<QAccessible::Id> &windowless() const
    {
        Form *f = form();
        const WindowDefinition &definition = f->definition();
        if (m_built || f->controls().size() != f->spec().children.size())
            return m_windowless;
        m_built = true;
        std::deque<Control> &controls = f->controls();
        for (size_t i = 0; i < controls.size(); ++i) {
            const Control &control = controls[i];
            if (control.widget() || control.timer() || control.kind() == ControlKind::Shape)
                continue;
            AccessibleText text = definition.accessibleTextFor
                ? definition.accessibleTextFor(control.spec())
                : AccessibleText();
            if (text.name.isEmpty() && control.kind() != ControlKind::Label)
                continue;
            m_windowless.push_back(QAccessible::registerAccessibleInterface(
                new WindowlessAccessible(f, i, std::move(text), control.handles(Event::Click))));
        }
        return m_windowless;
    }

    mutable std::vector<QAccessible::Id> m_windowless;
    mutable bool m_built = false;
};

QAccessibleInterface *formInterface(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(Form::staticMetaObject.className())) {
        if (auto *form = qobject_cast<Form *>(object))
            return new FormAccessible(form);
    }
    return nullptr;
}

} // namespace

void captionChanged(Form &form, const Control &control)
{
    // Only while a screen reader listens; otherwise no interface need be made for it.
    if (!QAccessible::isActive())
        return;
    auto *window = dynamic_cast<FormAccessible *>(QAccessible::queryAccessibleInterface(&form));
    if (QAccessibleInterface *iface = window ? window->windowlessInterface(control) : nullptr) {
        QAccessibleEvent event(iface, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void installFormAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(formInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace kelora

// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible interfaces for a Form and for the labels it paints itself. Qt gives every child
// widget an interface of its own, the buttons that clicked images become among them; a
// windowless label has no widget, so without these a screen reader could not read the date,
// the time or the credit line.
#include "model/form_accessible.h"

#include "model/form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace kelora {

namespace {

// A windowless label: static text named by its caption as it is painted. It holds its window
// weakly and its control by position, since the window may be unloaded while a screen reader
// still holds the interface.
class LabelAccessible final : public QAccessibleInterface
{
public:
    LabelAccessible(Form *form, size_t index) : m_form(form), m_index(index) { }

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
        if (t != QAccessible::Name || !isValid())
            return {};
        return m_form->paintedText(control().spec(), control().caption()).text;
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!shown())
            return {};
        // Only the part inside the window can be seen.
        const QRect r = control().pixelRect() & m_form->rect();
        return {m_form->mapToGlobal(r.topLeft()), r.size()};
    }

    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            state.invalid = true;
        else if (!shown())
            state.invisible = true;
        return state;
    }

    bool shown() const { return isValid() && m_form->isVisible() && control().isVisible(); }

private:
    Control &control() const { return m_form->controls()[m_index]; }

    QPointer<Form> m_form;
    size_t m_index;
};

// The window: Qt's view of its child widgets, followed by its windowless labels.
// Qt's childAt() asks the children in this order, so widgets win over what lies beneath.
class FormAccessible final : public QAccessibleWidget
{
public:
    explicit FormAccessible(Form *form) : QAccessibleWidget(form, QAccessible::Window) { }

    ~FormAccessible() override
    {
        for (QAccessible::Id id : m_labels)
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
        return QAccessibleWidget::childCount() + int(labels().size());
    }

    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const std::vector<QAccessible::Id> &ids = labels();
        if (size_t(index - widgets) >= ids.size())
            return nullptr;
        return QAccessible::accessibleInterface(ids[size_t(index - widgets)]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::vector<QAccessible::Id> &ids = labels();
        for (size_t i = 0; i < ids.size(); ++i) {
            if (QAccessible::accessibleInterface(ids[i]) == child)
                return QAccessibleWidget::childCount() + int(i);
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    // The interface of a label, or null for any other control.
    QAccessibleInterface *labelInterface(const Control &control) const
    {
        for (QAccessible::Id id : labels()) {
            auto *iface = static_cast<LabelAccessible *>(QAccessible::accessibleInterface(id));
            if (iface && &form()->controls()[iface->index()] == &control)
                return iface;
        }
        return nullptr;
    }

private:
    Form *form() const { return static_cast<Form *>(widget()); }

    // Made on first use once the window has all its controls; the set never changes after.
    const std::vector<QAccessible::Id> &labels() const
    {
        Form *f = form();
        if (m_built || f->controls().size() != f->spec().children.size())
            return m_labels;
        m_built = true;
        const std::deque<Control> &controls = f->controls();
        for (size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].kind() == ControlKind::Label)
                m_labels.push_back(
                    QAccessible::registerAccessibleInterface(new LabelAccessible(f, i)));
        }
        return m_labels;
    }

    mutable std::vector<QAccessible::Id> m_labels;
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
    if (QAccessibleInterface *iface = window ? window->labelInterface(control) : nullptr) {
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

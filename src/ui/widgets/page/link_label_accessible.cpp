/*
 * Registers a factory that gives each LinkLabel an accessible interface with the Link role and the
 * linked state, built on PressableWidgetAccessible, whose press action calls activate; its name
 * falls back to the label text.
 */
#include "ui/widgets/page/link_label_accessible.h"

#include "ui/widgets/material/pressable_widget_accessible.h"
#include "ui/widgets/page/link_label.h"

#include <QAccessible>

namespace {

class LinkLabelAccessibleImpl : public PressableWidgetAccessible
{
public:
    explicit LinkLabelAccessibleImpl(LinkLabel *label)
        : PressableWidgetAccessible(label, QAccessible::Link, [label] { label->activate(); },
                                    {QStringLiteral("Return")})
    { }

    QString text(QAccessible::Text t) const override
    {
        QString value = PressableWidgetAccessible::text(t);
        // Covers an empty accessible name, e.g. a label built with empty text.
        if (t == QAccessible::Name && value.isEmpty())
            value = label()->text();
        return value;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = PressableWidgetAccessible::state();
        s.linked = true;
        return s;
    }

private:
    LinkLabel *label() const { return static_cast<LinkLabel *>(widget()); }
};

QAccessibleInterface *linkLabelFactory(const QString &className, QObject *object)
{
    // Exact class name: a LinkLabel subclass reports its own class name and does not get this
    // interface.
    if (className == QLatin1String("LinkLabel"))
        return new LinkLabelAccessibleImpl(static_cast<LinkLabel *>(object));
    return nullptr;
}

} // namespace

void LinkLabelAccessible::install()
{
    // The function-local static registers the factory once for all labels.
    static const bool installed = [] {
        QAccessible::installFactory(linkLabelFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

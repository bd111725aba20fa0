/*
 * Gives HeaderCard and its title their own accessible interfaces through one factory registered
 * with Qt's accessibility system: a HeaderCard becomes a grouping, and a label marked by markTitle
 * becomes a heading. Both take their name from the title label's plain text when no accessible
 * name is set. The mark is a dynamic property that factory and titleText both check.
 */
#include "ui/widgets/page/header_card_accessible.h"

#include "ui/widgets/page/header_card.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QTextDocumentFragment>

namespace {

// Dynamic property name marking a label as a card title; markTitle sets it, factory and titleText
// read it.
constexpr char kCardTitle[] = "_q_cardTitle";

// The title of a card, a heading named by its text.
class CardTitleAccessible : public QAccessibleWidget
{
public:
    explicit CardTitleAccessible(QWidget *title)
        : QAccessibleWidget(title, QAccessible::Heading)
    { }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        // An explicit name and every other text kind pass through; only a missing name is filled
        // from the title.
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        return HeaderCardAccessible::titleText(widget());
    }
};

// The card, a grouping named by its title.
class HeaderCardGroupAccessible : public QAccessibleWidget
{
public:
    explicit HeaderCardGroupAccessible(HeaderCard *card)
        : QAccessibleWidget(card, QAccessible::Grouping)
    { }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        // With a null or non-label title, titleText gives an empty name.
        return HeaderCardAccessible::titleText(static_cast<HeaderCard *>(widget())->titleWidget());
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Returning null lets Qt try other factories or its default interface.
    if (!object || !object->isWidgetType())
        return nullptr;
    // By exact class name: a card of a kind of its own with an interface of its own keeps it.
    if (className == QLatin1String("HeaderCard"))
        return new HeaderCardGroupAccessible(static_cast<HeaderCard *>(object));
    // Any widget with the mark becomes a heading, wherever it sits.
    if (object->property(kCardTitle).toBool())
        return new CardTitleAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

namespace HeaderCardAccessible {

void install()
{
    // The function-local static runs the lambda once, so the factory is registered once however
    // many cards are built.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed)
}

void markTitle(QWidget *title)
{
    // Only QLabels are marked; other title widgets keep their default interface and give the card
    // no name.
    if (qobject_cast<QLabel *>(title))
        title->setProperty(kCardTitle, true);
}

QString titleText(const QWidget *title)
{
    const auto *label = qobject_cast<const QLabel *>(title);
    if (!label || !title->property(kCardTitle).toBool())
        return {};
    const QString text = label->text();
    // Rich-text titles are reduced to plain text: "<b>Files</b>" becomes "Files".
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

} // namespace HeaderCardAccessible

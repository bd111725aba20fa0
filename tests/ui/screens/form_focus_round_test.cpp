// The form pages as the keyboard meets them: Tab from the first control of the window walks
// through every control the page shows and comes back round to where it started, for each
// step a wizard shows and after rows are added to a nested form.

#include "tests/ui/screens/form_screen_support.h"
#include "ui/screens/nested_form/nested_field_form_widget.h"
#include "ui/screens/nested_form/nested_form_screen.h"
#include "ui/screens/nested_form/nested_form_widget.h"
#include "ui/screens/nested_form/user_row.h"
#include "ui/screens/wizard_form/wizard_form_screen.h"
#include "ui/screens/wizard_form/wizard_form_widget.h"
#include "ui/widgets/form/form_group.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QSet>
#include <algorithm>

namespace {

class FormFocusRound : public FormScreenTest
{
protected:
    // The widgets of the window Tab may stop at.
    QSet<QWidget *> tabStops() const
    {
        QSet<QWidget *> stops;
        for (QWidget *w : window()->findChildren<QWidget *>())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                && !w->focusProxy())
                stops.insert(w);
        return stops;
    }

    // Tab stops at one button of an exclusive group; the arrow keys move between the others.
    static bool groupMet(QWidget *stop, const QSet<QWidget *> &met)
    {
        auto *button = qobject_cast<QAbstractButton *>(stop);
        QButtonGroup *group = button ? button->group() : nullptr;
        if (!group || !group->exclusive())
            return false;
        const QList<QAbstractButton *> members = group->buttons();
        return std::any_of(members.begin(), members.end(),
                           [&](QAbstractButton *b) { return met.contains(b); });
    }

    static QString describe(QWidget *w)
    {
        if (!w)
            return QStringLiteral("nothing");
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        return QStringLiteral("%1 \"%2\"")
            .arg(QString::fromLatin1(w->metaObject()->className()),
                 iface ? iface->text(QAccessible::Name) : QString());
    }

    // Tabs from the first tab stop until the focus is back on it; fails where a widget keeps
    // the focus, the walk goes round a smaller ring that never returns, a stop is never met or
    // `inOrder` is met out of its order. Returns the widgets met, in order.
    void expectTabComesRoundThroughEveryStop(const QList<QWidget *> &inOrder)
    {
        const QSet<QWidget *> stops = tabStops();
        ASSERT_FALSE(stops.isEmpty());
        // Not on a screen (WA_DontShowOnScreen): activated directly rather than waited for.
        window()->activateWindow();
        QApplication::setActiveWindow(window());
        ASSERT_EQ(QApplication::activeWindow(), window());
        QWidget *first = window();
        do {
            first = first->nextInFocusChain();
        } while (first != window() && !stops.contains(first));
        ASSERT_NE(first, window());
        first->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), first);
        QList<QWidget *> met {first};
        QStringList path {describe(first)};
        bool cameRound = false;
        for (int step = 0; step < 4 * stops.size() + 8 && !cameRound; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            ASSERT_NE(now, nullptr)
                << "Tab lost the focus after " << path.join(QStringLiteral(" > ")).toStdString();
            cameRound = now == first;
            if (!cameRound)
                met << now;
            path << describe(now);
        }
        const std::string where = path.join(QStringLiteral(" > ")).toStdString();
        EXPECT_TRUE(cameRound) << "Tab went " << where;
        const QSet<QWidget *> metSet(met.begin(), met.end());
        for (QWidget *stop : stops)
            EXPECT_TRUE(metSet.contains(stop) || groupMet(stop, metSet))
                << "Tab never reaches " << describe(stop).toStdString();
        for (int i = 1; i < inOrder.size(); ++i)
            EXPECT_LT(met.indexOf(inOrder.at(i - 1)), met.indexOf(inOrder.at(i)))
                << describe(inOrder.at(i - 1)).toStdString() << " is not met before "
                << describe(inOrder.at(i)).toStdString() << " in " << where;
    }
};

TEST_F(FormFocusRound, NestedFormWithAddedRowsAndPhones)
{
    auto *screen = open<NestedFormScreen>(QSize(1300, 900));
    NestedFormWidget *users = screen->users();
    const auto order = [users] {
        QList<QWidget *> widgets;
        for (UserRow *row : users->rows())
            widgets << row->focusOrder();
        return widgets << users->addButton() << users->submitButton();
    };
    expectTabComesRoundThroughEveryStop(order());
    users->addButton()->click();
    screen->contact()->addPhone();
    settle(50);
    expectTabComesRoundThroughEveryStop(order());
}

TEST_F(FormFocusRound, WizardOnEachStepFieldsThenButtons)
{
    auto *screen = open<WizardFormScreen>(QSize(1300, 900));
    WizardFormWidget *wizard = screen->wizard();
    QWidget *next = wizard->nextButton();
    for (int step = 0; step < WizardFormWidget::kSteps; ++step) {
        SCOPED_TRACE(step);
        wizard->setCurrentStep(step);
        settle(50);
        QList<QWidget *> order = wizard->stepForm(step)->focusTargets();
        expectTabComesRoundThroughEveryStop(order << next);
    }
}

} // namespace

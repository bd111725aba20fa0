// Spin boxes and group boxes painted by MaterialStyle: the outline in the theme's colours in
// light and dark, and the spin box arrows at the end of the field, stepping, in either reading
// direction.

#include "tests/ui/style/material_test_support.h"
#include "ui/style/theme.h"

#include <QGroupBox>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Fixture with no members of its own; install, showOffscreen and render are reached through
// MaterialStyleTest or its support header.
class SpinGroupStyle : public MaterialStyleTest
{
};

// Sums the absolute red, green and blue differences and ignores alpha, so the result runs from 0
// to 765; for example (10,20,30) against (13,18,30) gives 3 + 2 + 0 = 5.
int colourDistance(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

TEST_F(SpinGroupStyle, SpinBoxArrowsStepFromTheEndOfTheField)
{
    // Each direction builds a fresh spin box, so the value and layout of the first pass cannot
    // leak into the second.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QSpinBox spin;
        spin.setRange(0, 10);
        spin.setValue(5);
        spin.setLayoutDirection(direction);
        showOffscreen(&spin, 160);
        // The option is filled by hand with the whole widget rect and SC_All, so the style lays
        // out the arrows and the field for the complete control.
        QStyleOptionSpinBox option;
        option.initFrom(&spin);
        option.rect = spin.rect();
        option.buttonSymbols = spin.buttonSymbols();
        option.subControls = QStyle::SC_All;
        const QRect up = spin.style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      QStyle::SC_SpinBoxUp, &spin);
        const QRect down = spin.style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                        QStyle::SC_SpinBoxDown, &spin);
        const QRect field = spin.style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                         QStyle::SC_SpinBoxEditField, &spin);
        ASSERT_FALSE(up.isEmpty());
        // Both arrows share one column: the same left edge, with up above down.
        EXPECT_EQ(up.left(), down.left());
        EXPECT_LT(up.center().y(), down.center().y());
        EXPECT_FALSE(field.intersects(up)) << direction;
        // The rects are compared as returned, so the arrow column must sit right of the field left
        // to right and left of it right to left.
        if (direction == Qt::LeftToRight)
            EXPECT_GT(up.left(), field.right());
        else
            EXPECT_LT(up.right(), field.left());
        // Starting from 5, one click on the up arrow gives 6 and two on the down arrow give 4,
        // which also proves the painted rects are where the clicks land.
        QTest::mouseClick(&spin, Qt::LeftButton, {}, up.center());
        EXPECT_EQ(spin.value(), 6) << direction;
        QTest::mouseClick(&spin, Qt::LeftButton, {}, down.center());
        QTest::mouseClick(&spin, Qt::LeftButton, {}, down.center());
        EXPECT_EQ(spin.value(), 4) << direction;
    }
}

TEST_F(SpinGroupStyle, OutlinesFollowTheThemeInLightAndDark)
{
    // Light runs first, then dark; install switches the theme before the colour scheme is read, so
    // cs holds that pass's colours.
    for (const bool dark : {false, true}) {
        install(dark);
        const quillary::ThemeColorScheme &cs = Theme::current().colorScheme;
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *spin = new QSpinBox();
        auto *group = new QGroupBox(QStringLiteral("Group"));
        new QVBoxLayout(group);
        group->layout()->addWidget(new QWidget());
        group->setMinimumHeight(120);
        column->addWidget(spin);
        column->addWidget(group);
        showOffscreen(&window, 320);
        const QImage image = render(&window);
        // The sample point is the left edge at half height, on the outline stroke and away from
        // the group's title.
        const QPoint spinEdge = spin->geometry().topLeft() + QPoint(0, spin->height() / 2);
        const QPoint groupEdge = group->geometry().topLeft() + QPoint(0, group->height() / 2);
        // The spin box is held to outline and the group box to outlineVariant; under 40 over all
        // three channels leaves room for antialiasing.
        EXPECT_LT(colourDistance(image.pixelColor(spinEdge), cs.outline()), 40) << dark;
        EXPECT_LT(colourDistance(image.pixelColor(groupEdge), cs.outlineVariant()), 40) << dark;
    }
}

} // namespace

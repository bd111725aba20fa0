#pragma once

// Support for tests of MaterialStyle and the kit's components: the style installed for the
// test's duration, themes from settings, renders of widgets, and input helpers.

#include "tests/ui/style/theme_fixture.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

class MaterialStyleTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs the theme of the settings (light or dark) without a fade.
    void install(bool dark = false);
    // Shows `widget` off screen at `width` (its height from its layout) and lets it settle.
    static void showOffscreen(QWidget *widget, int width = 480);
    // The widget as painted now.
    static QImage render(QWidget *widget);
    // Advances animations by `ms` on the manual clock and processes events.
    static void settle(int ms = 400);

    // Mouse and key input sent straight to a widget.
    static void press(QWidget *widget, QPoint pos);
    static void release(QWidget *widget, QPoint pos);
    static void move(QWidget *widget, QPoint pos);
    static void click(QWidget *widget, QPoint pos);
    static void key(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void hover(QWidget *widget);

    ThemeFixture settings;

private:
    QString m_previousStyle;
};

// Share of pixels that differ between two images of the same size (1 when sizes differ).
double pixelDifference(const QImage &a, const QImage &b);

// Largest difference of any colour channel at any pixel (255 when sizes differ).
int worstChannelDifference(const QImage &a, const QImage &b);

// Settings as (key, value) texts, for tables of cases.
using SettingList = std::vector<std::pair<const char *, const char *>>;

// Settings-effect tests: a case names the settings it changes (`settings`) on top of settings
// set before both paints (`context`); the fixture paints the case's sample before and after.
template<class Case>
class SettingsEffectFixture : public MaterialStyleTest, public ::testing::WithParamInterface<Case>
{
protected:
    // Paints the case's sample under the settings now in force.
    virtual QImage paint(const Case &c) = 0;

    std::pair<QImage, QImage> paintBeforeAndAfter(const Case &c)
    {
        apply(c.context);
        const QImage before = paint(c);
        apply(c.settings);
        return {before, paint(c)};
    }

    void apply(const SettingList &list)
    {
        for (const auto &[key, value] : list)
            settings.set(QString::fromLatin1(key), QString::fromLatin1(value));
    }
};

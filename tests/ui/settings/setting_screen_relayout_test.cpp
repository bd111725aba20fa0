#include "tests/ui/style/material_test_support.h"
#include "theme/theme_controller.h"
#include "ui/settings/screen/setting_binder.h"
#include "ui/settings/screen/setting_inside_widget.h"
#include "ui/settings/screen/setting_screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <functional>

using namespace quillary;

namespace {

// Records which widgets of a tree are asked to lay themselves out again.
class LayoutRequestLog : public QObject
{
public:
    explicit LayoutRequestLog(QWidget *root)
    {
        root->installEventFilter(this);
        for (QWidget *w : root->findChildren<QWidget *>())
            w->installEventFilter(this);
    }

    // "Class (object name, parent class)" of each widget that received a layout request.
    QStringList receivers;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest) {
            const QObject *parent = watched->parent();
            receivers << QStringLiteral("%1 '%2' in %3")
                             .arg(QString::fromLatin1(watched->metaObject()->className()),
                                  watched->objectName(),
                                  parent ? QString::fromLatin1(parent->metaObject()->className())
                                         : QStringLiteral("-"));
        }
        return false;
    }
};

struct ThemeChange
{
    const char *name;
    std::function<void(ThemeController &)> apply;
    bool changesSizes;
};

class SettingScreenRelayoutTest : public MaterialStyleTest,
                                  public ::testing::WithParamInterface<ThemeChange>
{
protected:
    // Installs the theme of the settings and delivers everything it posts, including the layout
    // requests that each relayout passes on to the parent (one level per pass of the loop).
    void rethemedAndDrained()
    {
        install();
        screen->inside()->binder()->refresh();
        settle();
        for (int pass = 0; pass < 40; ++pass)
            QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        screen.reset();
        MaterialStyleTest::TearDown();
    }

    std::unique_ptr<SettingScreen> screen;
};

// A change of colours alone repaints the settings page without laying it out again (a relayout
// of the whole page costs more than the repaint); a change of sizes still lays it out.
TEST_P(SettingScreenRelayoutTest, OnlySizeChangesLayThePageOutAgain)
{
    const ThemeChange &change = GetParam();
    screen = std::make_unique<SettingScreen>(settings.controller());
    screen->setAttribute(Qt::WA_DontShowOnScreen);
    screen->resize(1440, 900);
    screen->show();
    settle();
    // One change of colours first: a slider drag is a run of such changes.
    settings.controller().setBlendLevelLight(20);
    rethemedAndDrained();

    LayoutRequestLog log(screen.get());
    change.apply(settings.controller());
    rethemedAndDrained();

    if (change.changesSizes)
        EXPECT_FALSE(log.receivers.isEmpty()) << change.name;
    else
        EXPECT_TRUE(log.receivers.isEmpty())
            << change.name << ": " << log.receivers.join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SettingScreenRelayoutTest,
    ::testing::Values(ThemeChange {"blendLevelLight",
                                   [](ThemeController &c) { c.setBlendLevelLight(30); }, false},
                      ThemeChange {"visualDensity",
                                   [](ThemeController &c) {
                                       c.setVisualDensity(VisualDensityEnum::compact);
                                   },
                                   true}),
    [](const ::testing::TestParamInfo<ThemeChange> &info) { return std::string(info.param.name); });

} // namespace

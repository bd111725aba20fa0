// Sales, project and job dashboards: one centred line naming the page and the screen type of the
// width it is given, renewed at once when a resize crosses a limit.

#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/dashboards/job_dashboard_screen.h"
#include "ui/screens/dashboards/project_dashboard_screen.h"
#include "ui/screens/dashboards/sales_dashboard_screen.h"

#include <QLabel>
#include <functional>

namespace {
class DashboardPlaceholder : public ScreenTest
{
};

const struct
{
    std::function<DashboardPlaceholderScreen *()> make;
    const char *prefix;
} kPages[] = {
    {[] { return new SalesDashboardScreen; }, "SalesDashboard for "},
    {[] { return new ProjectDashboardScreen; }, "ProjectDashboard for "},
    {[] { return new JobDashboardScreen; }, "JobDashboard for "},
};
} // namespace

TEST_F(DashboardPlaceholder, NamesThePageAndTheScreenTypeOfItsWidth)
{
    const std::pair<int, const char *> widths[]
        = {{599, "mobile"}, {600, "tablet"}, {999, "tablet"}, {1000, "desktop"}, {599, "mobile"}};
    for (const auto &page : kPages) {
        DashboardPlaceholderScreen *screen = page.make();
        host(screen, {1440, 900});
        auto *label = screen->findChild<QLabel *>(QStringLiteral("screenTypeText"));
        ASSERT_TRUE(label);
        // Each width in turn on the same screen: the text follows every crossing at once.
        for (const auto &[width, type] : widths) {
            screen->resize(width, 700);
            const QString expected = QString::fromLatin1(page.prefix) + QLatin1String(type);
            EXPECT_EQ(label->text(), expected) << width;
            EXPECT_EQ(screen->text(), expected) << width;
        }
        EXPECT_EQ(label->alignment() & Qt::AlignCenter, Qt::AlignCenter);
    }
}

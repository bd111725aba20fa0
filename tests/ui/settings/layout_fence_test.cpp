/*
 * Checks LayoutFence, which wraps a panel holding one label. A new text of the same size keeps the
 * layout request from reaching the page. A taller text passes the request on, and the fence grows
 * to fit. The fence is also hidden and shown along with its child. An event filter on the page
 * records whether any LayoutRequest reached it.
 */
#include "tests/ui/style/material_test_support.h"
#include "ui/settings/screen/layout_fence.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Notes whether the watched widget was asked to lay itself out again.
class LayoutRequestWatch : public QObject
{
public:
    bool requested = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            requested = true;
        return false;
    }
};

class LayoutFenceTest : public MaterialStyleTest
{
protected:
    void SetUp() override
    {
        MaterialStyleTest::SetUp();
        auto *panel = new QWidget();
        auto *inner = new QVBoxLayout(panel);
        label = new QLabel(QStringLiteral("6.44:1"));
        inner->addWidget(label);
        fence = new LayoutFence(panel);
        auto *column = new QVBoxLayout(&page);
        column->addWidget(fence);
        column->addStretch(1);
        showOffscreen(&page, 300);
        // The filter is installed after the first show, so only requests posted by the tests' own
        // text changes are recorded.
        page.installEventFilter(&watch);
    }

    // Delivers the layout requests a change posts, and those their handling posts in turn.
    static void drain()
    {
        // Four passes let requests that were posted while earlier ones were handled be delivered
        // too.
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::processEvents();
    }

    QWidget page;
    QLabel *label = nullptr;
    LayoutFence *fence = nullptr;
    LayoutRequestWatch watch;
};

TEST_F(LayoutFenceTest, ATextOfTheSameSizeStaysInsideAndALongerOneReachesThePage)
{
    const int height = fence->height();
    label->setText(QStringLiteral("6.45:1"));
    drain();
    EXPECT_FALSE(watch.requested) << "same size: the page is not laid out again";
    EXPECT_EQ(fence->height(), height);

    label->setText(QStringLiteral("3.10:1\nbelow 4.5:1\nthird line"));
    drain();
    EXPECT_TRUE(watch.requested);
    EXPECT_GT(fence->height(), height);
    // Once grown, the child fills the fence exactly.
    EXPECT_EQ(fence->child()->geometry(), fence->rect());
    EXPECT_GE(label->height(), label->sizeHint().height());
}

TEST_F(LayoutFenceTest, IsHiddenAndShownWithItsChild)
{
    fence->child()->hide();
    EXPECT_FALSE(fence->isVisibleTo(&page));
    fence->child()->show();
    EXPECT_TRUE(fence->isVisibleTo(&page));
}

} // namespace

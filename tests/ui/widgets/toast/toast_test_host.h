#pragma once

#include "ui/widgets/toast/toast_overlay.h"

#include <QWidget>
#include <gtest/gtest.h>

// A shown window to put toasts on; restores the overlay's display time afterwards.
class ToastHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(900, 640);
        host.show();
    }
    void TearDown() override { ToastOverlay::setDisplayTime(ToastOverlay::kDefaultDisplayTime); }

    ToastCard *show(const QString &title, ToastType type = ToastType::success,
                    ToastStyle style = ToastStyle::fillColored, bool blur = false)
    {
        ToastOptions options;
        options.title = title;
        options.type = type;
        options.style = style;
        options.applyBlurEffect = blur;
        return ToastOverlay::of(&host)->showToast(options);
    }

    ToastOverlay *overlay() const { return ToastOverlay::find(&host); }

    // The card's face in the host's coordinates.
    QRect face(const ToastCard *card) const
    {
        return card->faceRect().translated(card->mapTo(&host, QPoint(0, 0)));
    }

    QWidget host;
};

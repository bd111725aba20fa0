/*
 * Lays out three cards of toast previews: the first two side by side, the third on its own. Each
 * card holds one preview per toast type, in success, info, warning, error order, drawn with that
 * card's style and blur. Clicking a preview reads its text, type, style and blur back from the
 * preview and asks the registered ToastService to show the matching toast.
 */
#include "ui/screens/toasts/toasr_widget_screen.h"

#include "core/app_routes.h"
#include "core/service_locator.h"
#include "ui/screens/common/showcase_card.h"
#include "ui/screens/common/showcase_inside_widget.h"
#include "ui/screens/toasts/toast_preview.h"
#include "ui/widgets/toast/toast_service.h"

#include <QLoggingCategory>
#include <QVBoxLayout>

namespace {

Q_LOGGING_CATEGORY(lcToastScreen, "quillary.screens.toasts")

struct ToastCardSetup
{
    const char *title;
    ToastStyle style;
    bool blur;
};

// Settings for each card. Only the third card blurs, and it uses the flat style.
constexpr ToastCardSetup simpleCard {"Simple Toast", ToastStyle::fillColored, false};
constexpr ToastCardSetup lightCard {"Light Background Toast", ToastStyle::flatColored, false};
constexpr ToastCardSetup blurCard {"Blur background tost", ToastStyle::flat, true};

// The order in which previews appear down each card.
constexpr ToastType pictureOrder[]
    = {ToastType::success, ToastType::info, ToastType::warning, ToastType::error};

void showToast(const ToastPreview *preview)
{
    // This check runs on every click, not at construction, so the screen still builds without a
    // service. A click then only logs a warning.
    if (!serviceLocator.isRegistered<ToastService>()) {
        qCWarning(lcToastScreen) << "No toast service registered";
        return;
    }
    serviceLocator.get<ToastService>().showToast(preview->text(), preview->type(), preview->style(),
                                                 preview->blurred());
}

ShowcaseCard *toastCard(ShowcaseInsideWidget *page, const ToastCardSetup &setup)
{
    ShowcaseCard *card = page->card(QString::fromLatin1(setup.title));
    card->bodyLayout()->setSpacing(12);
    for (ToastType type : pictureOrder) {
        auto *preview
            = new ToastPreview(type, setup.style, setup.blur, ToasrWidgetScreen::toastText());
        // The preview is also the context object, so the connection goes away when the preview is
        // destroyed.
        QObject::connect(preview, &QAbstractButton::clicked, preview,
                         [preview] { showToast(preview); });
        // Aligned to the leading edge, so previews narrower than the card sit at its start in
        // either layout direction.
        card->addWidget(preview, 0, Qt::AlignLeading);
    }
    return card;
}

} // namespace

ToasrWidgetScreen::ToasrWidgetScreen(QWidget *parent)
    : ShowcaseScreen(ToasrWidgetRoute().pageName, QStringLiteral("Toast Widget"), parent)
{
    ShowcaseInsideWidget *page = inside();
    page->addPair(toastCard(page, simpleCard), toastCard(page, lightCard));
    page->addCard(toastCard(page, blurCard));
}

QString ToasrWidgetScreen::toastText()
{
    return QStringLiteral("Component updates available.");
}

QList<ToastPreview *> ToasrWidgetScreen::previews() const
{
    // findChildren searches recursively by default, so it also finds previews nested inside the
    // cards under this screen.
    return findChildren<ToastPreview *>();
}

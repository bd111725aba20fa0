/*
 * Hosts a BottomSheet directly on a page, with no scrim. show() dismisses any host still open on
 * the page, creates a new host as a QObject child of the page, records it in a dynamic property on
 * the page, registers it with EscapeStack and slides the sheet in; of() reads that property back.
 * The host's m_shown animation drives place(), which uses the same width and height limits as the
 * modal sheet. When the exit animation ends, both the sheet and the host are deleted.
 */
#include "ui/widgets/surfaces/persistent_bottom_sheet.h"

#include "ui/widgets/surfaces/bottom_sheet.h"
#include "ui/widgets/surfaces/escape_stack.h"
#include "ui/widgets/surfaces/modal_bottom_sheet.h"

#include <QEvent>
#include <QWidget>
#include <QtMath>

namespace {
// The name of the dynamic property on the page that holds its current host.
constexpr char kProperty[] = "_q_persistentBottomSheet";
}

PersistentBottomSheet *PersistentBottomSheet::show(QWidget *page, BottomSheet *sheet)
{
    // The old host slides out on its own while the new one slides in, so both can be visible
    // during the swap.
    if (PersistentBottomSheet *current = of(page))
        current->dismiss();
    QWidget *opener = EscapeStack::openerFor(nullptr);
    auto *host = new PersistentBottomSheet(page, sheet);
    // The sheet, not the host, is the object registered on EscapeStack; Esc dismisses through the
    // host.
    EscapeStack::push(sheet, opener, [host] { host->dismiss(); });
    // Stored as a QObject pointer so that QVariant can hold it; of() casts it back.
    page->setProperty(kProperty, QVariant::fromValue<QObject *>(host));
    host->m_shown.animateTo(1.0, ModalBottomSheet::kEnterMs);
    return host;
}

PersistentBottomSheet *PersistentBottomSheet::of(const QWidget *page)
{
    auto *host
        = qobject_cast<PersistentBottomSheet *>(page->property(kProperty).value<QObject *>());
    // qobject_cast yields null when the property is unset. A closing host counts as absent, so a
    // later show() leaves it to finish its exit.
    return host && !host->m_closing ? host : nullptr;
}

PersistentBottomSheet::PersistentBottomSheet(QWidget *page, BottomSheet *sheet)
    : QObject(page)
    , m_page(page)
    , m_sheet(sheet)
    , m_shown(0.0, [this] { place(); })
{
    // The sheet becomes the page's own child, raised above the page's other children; with no
    // overlay, the rest of the page still receives input.
    sheet->setParent(page);
    sheet->setHosted(true);
    sheet->show();
    sheet->raise();
    connect(sheet, &BottomSheet::closeRequested, this, &PersistentBottomSheet::dismiss);
    connect(sheet, &BottomSheet::dragOffsetChanged, this, &PersistentBottomSheet::place);
    page->installEventFilter(this);
    sheet->installEventFilter(this);
    // Unlike the modal host, this one moves no focus. A closing run emits closed(), then schedules
    // the deletion of the sheet and of the host itself.
    m_shown.setOnFinished([this] {
        if (!m_closing)
            return;
        emit closed();
        m_sheet->deleteLater();
        deleteLater();
    });
    place();
}

void PersistentBottomSheet::place()
{
    const int room = BottomSheet::kShadowRoom;
    const int width = std::min(m_page->width(), kMaxWidth + 2 * room);
    const int wanted = m_sheet->hasHeightForWidth() ? m_sheet->heightForWidth(width)
                                                    : m_sheet->sizeHint().height();
    // The cap is 9/16 of the page's height plus the shadow room, so a 640-high page limits the
    // sheet to 360 + room.
    const int height = std::min(wanted, m_page->height() * 9 / 16 + room);
    // The same slide formula as the modal host, measured from the page's bottom edge: at 0 the
    // sheet sits just below the page and is clipped away.
    const int y
        = m_page->height() - qRound(height * m_shown.value()) + qRound(m_sheet->dragOffset());
    m_sheet->setGeometry((m_page->width() - width) / 2, y, width, height);
}

void PersistentBottomSheet::dismiss()
{
    if (m_closing)
        return;
    m_closing = true;
    m_shown.animateTo(0.0, ModalBottomSheet::kExitMs, QEasingCurve::InCubic);
}

bool PersistentBottomSheet::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_page && event->type() == QEvent::Resize)
        || (watched == m_sheet && event->type() == QEvent::LayoutRequest))
        place();
    // Events are passed on unchanged; the filter only re-places the sheet.
    return QObject::eventFilter(watched, event);
}

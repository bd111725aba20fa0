/*
 * Proxies the Fusion style and hands the painting, metrics, hints, sizes and sub-rectangles of
 * standard Qt widgets to per-component painters: buttons, selection controls, inputs, menus,
 * sliders, scroll bars, spin boxes, progress bars and item views. Each override steps in only when
 * the option cast succeeds and the widget type matches. Every other case goes to QProxyStyle,
 * which means Fusion. polish attaches ink and value-indicator helpers, makes menus and tooltips
 * translucent, and installs the palette filter on combo boxes and the margins filter on their
 * popup containers. ComboPopupMargins pads a combo popup around its list while it is open and
 * removes the padding on hide.
 */
#include "ui/style/material_style.h"

#include "ui/style/button_painter.h"
#include "ui/style/combo_painter.h"
#include "ui/style/component_look.h"
#include "ui/style/ink_controller.h"
#include "ui/style/input_painter.h"
#include "ui/style/item_view_painter.h"
#include "ui/style/menu_painter.h"
#include "ui/style/paint_util.h"
#include "ui/style/progress_painter.h"
#include "ui/style/scroll_bar_painter.h"
#include "ui/style/selection_metrics.h"
#include "ui/style/selection_painter.h"
#include "ui/style/slider_painter.h"
#include "ui/style/spin_group_painter.h"
#include "ui/style/theme.h"
#include "ui/style/tooltip_timing.h"
#include "ui/style/value_indicator.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

using namespace quillary;

namespace {

// Line edits that a container of their own decorates (combo boxes, spin boxes, text fields).
bool isBareLineEdit(const QWidget *widget)
{
    if (!widget)
        return false;
    // A line edit counts as bare when the "materialBare" property is set, or when its direct
    // parent is a combo box or spin box. Bare edits get no container, no text margins and no size
    // from this style.
    if (widget->property("materialBare").toBool())
        return true;
    const QWidget *parent = widget->parentWidget();
    return parent
        && (qobject_cast<const QComboBox *>(parent)
            || qobject_cast<const QAbstractSpinBox *>(parent));
}

bool isMenuLike(const QWidget *widget)
{
    // QComboBoxPrivateContainer is the class name of Qt's internal combo popup. It is matched by
    // name through inherits because the class is not public.
    return widget
        && (qobject_cast<const QMenu *>(widget) || widget->inherits("QComboBoxPrivateContainer"));
}

bool isToolTip(const QWidget *widget)
{
    // QTipLabel is the class name of Qt's tooltip widget.
    return widget && widget->inherits("QTipLabel");
}

InputPainter::FieldState lineEditState(const QStyleOption &option)
{
    // Only the enabled, focus and hover flags are filled in. The other FieldState members keep
    // their defaults.
    InputPainter::FieldState s;
    s.enabled = option.state & QStyle::State_Enabled;
    s.focused = option.state & QStyle::State_HasFocus;
    s.hovered = option.state & QStyle::State_MouseOver;
    return s;
}

} // namespace

bool ComboPopupMargins::eventFilter(QObject *watched, QEvent *event)
{
    // Only Show and Hide events on widgets matter here. Every path returns false, so the event
    // still reaches the popup.
    if ((event->type() != QEvent::Show && event->type() != QEvent::Hide)
        || !watched->isWidgetType())
        return false;
    auto *popup = static_cast<QWidget *>(watched);
    // polish installs this filter on the combo's popup container, whose parent is the combo box.
    // Anything else is skipped.
    auto *combo = qobject_cast<QComboBox *>(popup->parentWidget());
    QLayout *layout = popup->layout();
    if (!combo || !layout)
        return false;
    // The combo box sizes and places the popup for its list alone (its current row over the
    // field), counting the list's layout as having no margins. The room around the list is added
    // once the popup shows and taken away when it closes, so that every opening starts as the
    // first: the margins of an earlier opening would take their height from the rows and shift
    // the current row.
    if (event->type() == QEvent::Hide) {
        // Zero margins on hide mean the next opening is measured by the combo from the list alone.
        layout->setContentsMargins(QMargins());
        return false;
    }
    // Grow the popup around the list, and make its panel as wide as the combo box (aligned
    // dropdowns) or a little wider on both sides.
    const int m = MenuPainter::shadowMargin(popup);
    const int pad = MenuPainter::verticalPadding(popup);
    // The shadow margin goes on every side, and the vertical padding is added above and below.
    // With m = 8 and pad = 4 the margins are (8, 12, 8, 12), so the popup grows by 16 px in width
    // and 24 px in height.
    const QMargins margins(m, m + pad, m, m + pad);
    QRect list = popup->geometry();
    // With overhang 16, a combo at global x = 100 that is 200 px wide gives a list starting at x =
    // 84 that is at least 232 px wide. With aligned dropdowns the list lines up with the combo
    // exactly.
    const int overhang = Theme::current().popupMenuTheme.alignedDropdown ? 0 : 16;
    const QPoint comboLeft = combo->mapToGlobal(QPoint(0, 0));
    list.setLeft(comboLeft.x() - overhang);
    // std::max keeps a list that is already wider than the combo from shrinking.
    list.setWidth(std::max(list.width(), combo->width() + 2 * overhang));
    layout->setContentsMargins(margins);
    // The popup grows outward around the list rectangle, so the list's top and its current row
    // stay where the combo put them. The layout margins then place the list inside the larger
    // popup.
    popup->setGeometry(list.marginsAdded(margins));
    return false;
}

MaterialStyle::MaterialStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(QStringLiteral("material"));
}

void MaterialStyle::install()
{
    // QApplication::setStyle takes ownership of the new style.
    QApplication::setStyle(new MaterialStyle());
}

void MaterialStyle::polish(QWidget *widget)
{
    // The base polish runs first so that the settings below win over Fusion's.
    QProxyStyle::polish(widget);
    // Line edits get ink only when they draw their own container; bare ones are left to their
    // combo or spin box.
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)
        || qobject_cast<QAbstractSlider *>(widget)
        || (qobject_cast<QLineEdit *>(widget) && !isBareLineEdit(widget)))
        InkController::attach(widget);
    if (auto *slider = qobject_cast<QSlider *>(widget))
        ValueIndicator::attach(slider);
    // styleHint asks this filter about SH_ComboBox_Popup for the same combo box.
    if (qobject_cast<QComboBox *>(widget))
        widget->installEventFilter(&m_popupPalette);
    if (widget->inherits("QScrollBar"))
        widget->setAttribute(Qt::WA_Hover);
    if (isMenuLike(widget) || isToolTip(widget)) {
        // Menus and tooltips get a translucent background so that everything outside the painted
        // panel, such as the shadow margin, stays see-through.
        widget->setAttribute(Qt::WA_TranslucentBackground);
        widget->setAttribute(Qt::WA_NoSystemBackground);
    }
    if (widget->inherits("QComboBoxPrivateContainer")) {
        // The list shows the menu panel painted under it.
        for (auto *view : widget->findChildren<QAbstractItemView *>(Qt::FindDirectChildrenOnly)) {
            view->setFrameShape(QFrame::NoFrame);
            view->setAutoFillBackground(false);
            view->viewport()->setAutoFillBackground(false);
            // The item delegate fills each row with the Window colour first.
            QPalette p = view->palette();
            p.setColor(QPalette::Window, Qt::transparent);
            view->setPalette(p);
        }
        // This is the filter that adds the popup's margins on Show and removes them on Hide.
        widget->installEventFilter(&m_popupMargins);
    }
    if (isToolTip(widget)) {
        const EdgePadding p = Theme::current().tooltipTheme.padding;
        auto *label = static_cast<QLabel *>(widget);
        // The label margin is zeroed so only the contents margins apply. Start and end always map
        // to left and right, and each side is rounded separately.
        label->setMargin(0);
        label->setContentsMargins(qRound(p.start), qRound(p.top), qRound(p.end), qRound(p.bottom));
    }
}

void MaterialStyle::unpolish(QWidget *widget)
{
    // Only the palette filter is removed here. Qt ignores removing a filter that was never
    // installed.
    widget->removeEventFilter(&m_popupPalette);
    QProxyStyle::unpolish(widget);
}

void MaterialStyle::polish(QApplication *application)
{
    QProxyStyle::polish(application);
    // Tooltip timing is installed after the base polish and uninstalled before the base unpolish,
    // in mirrored order.
    ToolTipTiming::install();
}

void MaterialStyle::unpolish(QApplication *application)
{
    ToolTipTiming::uninstall();
    QProxyStyle::unpolish(application);
}

void MaterialStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_PanelButtonCommand:
        // Only push buttons get the Material bevel here. For a push button the method returns even
        // when the option cast fails, while other widgets fall through to Fusion.
        if (qobject_cast<const QPushButton *>(widget)) {
            if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
                ButtonPainter::paintPushButton(*button, *painter, widget);
            return;
        }
        break;
    case PE_FrameFocusRect:
        // No focus rectangle is drawn for buttons, sliders or combo boxes.
        if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QSlider *>(widget)
            || qobject_cast<const QComboBox *>(widget))
            return;
        break;
    case PE_FrameDefaultButton:
        // A default-button frame is never drawn.
        return;
    case PE_IndicatorCheckBox:
        SelectionPainter::paintCheckBoxIndicator(*option, *painter, widget);
        return;
    case PE_IndicatorRadioButton:
        SelectionPainter::paintRadioIndicator(*option, *painter, widget);
        return;
    case PE_PanelLineEdit:
        if (qobject_cast<const QLineEdit *>(widget)) {
            // A bare line edit returns without painting anything, because its combo or spin box
            // paints the container.
            if (!isBareLineEdit(widget))
                InputPainter::paintContainer(*painter, QRectF(option->rect),
                                             lineEditState(*option));
            return;
        }
        break;
    case PE_FrameLineEdit:
        // Line edits get no frame at all; the container drawn for PE_PanelLineEdit is their whole
        // decoration.
        if (qobject_cast<const QLineEdit *>(widget))
            return;
        break;
    case PE_PanelMenu:
        // Combo boxes paint their popup's panel passing themselves.
        if (isMenuLike(widget) || qobject_cast<const QComboBox *>(widget)) {
            MenuPainter::paintPanel(*option, *painter, widget);
            return;
        }
        break;
    case PE_FrameMenu:
        if (isMenuLike(widget) || qobject_cast<const QComboBox *>(widget))
            return;
        break;
    case PE_PanelTipLabel:
        // Tooltip panels are painted this way whatever the widget is.
        MenuPainter::paintToolTip(*option, *painter);
        return;
    case PE_PanelMenuBar:
        // The menu bar panel is left empty here, because CE_MenuBarEmptyArea paints the bar.
        return;
    case PE_PanelItemViewItem:
        if (auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option)) {
            ItemViewPainter::paintItem(*item, *painter, widget);
            return;
        }
        break;
    case PE_PanelItemViewRow:
        if (auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option)) {
            ItemViewPainter::paintRow(*item, *painter);
            return;
        }
        break;
    case PE_Frame:
        // Only item views and scroll areas get the Material frame; other frames are drawn by
        // Fusion.
        if (qobject_cast<const QAbstractItemView *>(widget)
            || qobject_cast<const QAbstractScrollArea *>(widget)) {
            ItemViewPainter::paintFrame(*option, *painter);
            return;
        }
        break;
    case PE_FrameTabBarBase:
        ItemViewPainter::paintTabBarBase(*option, *painter);
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void MaterialStyle::drawControl(ControlElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case CE_PushButton:
    case CE_PushButtonBevel:
        if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            ButtonPainter::paintPushButton(*button, *painter, widget);
            return;
        }
        break;
    case CE_PushButtonLabel:
        return; // painted with the bevel
    case CE_CheckBox:
    case CE_RadioButton:
        if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            // A copy of the option is used so its rectangle can be set first to the indicator and
            // then to the label, both with the same state.
            QStyleOptionButton part = *button;
            part.rect = SelectionPainter::indicatorRect(*button);
            if (element == CE_CheckBox)
                SelectionPainter::paintCheckBoxIndicator(part, *painter, widget);
            else
                SelectionPainter::paintRadioIndicator(part, *painter, widget);
            part.rect = SelectionPainter::labelRect(*button);
            SelectionPainter::paintLabel(part, *painter);
            return;
        }
        break;
    case CE_CheckBoxLabel:
    case CE_RadioButtonLabel:
        if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            SelectionPainter::paintLabel(*button, *painter);
            return;
        }
        break;
    case CE_MenuItem:
        if (auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            MenuPainter::paintItem(*item, *painter, widget);
            return;
        }
        break;
    case CE_MenuEmptyArea:
        // The empty area is left alone because PE_PanelMenu has already painted the whole panel.
        return;
    case CE_MenuBarEmptyArea:
        MenuPainter::paintMenuBar(*option, *painter, widget);
        return;
    case CE_MenuBarItem:
        if (auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            MenuPainter::paintMenuBarItem(*item, *painter, widget);
            return;
        }
        break;
    case CE_ProgressBar:
        if (auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option)) {
            ProgressPainter::paintLinear(*bar, *painter, widget);
            return;
        }
        break;
    case CE_HeaderSection:
        if (auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option)) {
            ItemViewPainter::paintHeaderSection(*header, *painter);
            return;
        }
        break;
    case CE_TabBarTabShape:
        if (auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            ItemViewPainter::paintTabShape(*tab, *painter);
            return;
        }
        break;
    case CE_ComboBoxLabel:
        if (auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            ComboPainter::paintLabel(*combo, *painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void MaterialStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                       QPainter *painter, const QWidget *widget) const
{
    switch (control) {
    case CC_ToolButton:
        if (auto *tool = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
            // Tool buttons that ButtonPainter does not treat as icon buttons fall through to
            // Fusion.
            if (ButtonPainter::isIconButton(*tool)) {
                ButtonPainter::paintIconButton(*tool, *painter, widget);
                return;
            }
        }
        break;
    case CC_Slider:
        if (auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            SliderPainter::paint(*slider, *painter, widget);
            return;
        }
        break;
    case CC_ComboBox:
        if (auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            ComboPainter::paintFrame(*combo, *painter, widget);
            return;
        }
        break;
    case CC_ScrollBar:
        if (auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            ScrollBarPainter::paint(*bar, *painter);
            return;
        }
        break;
    case CC_SpinBox:
        if (auto *spin = qstyleoption_cast<const QStyleOptionSpinBox *>(option)) {
            SpinGroupPainter::paintSpinBox(*spin, *painter, widget);
            return;
        }
        break;
    case CC_GroupBox:
        if (auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
            SpinGroupPainter::paintGroupBox(*group, *painter, widget, *this);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

int MaterialStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                               const QWidget *widget) const
{
    switch (metric) {
    case PM_ButtonMargin:
    case PM_ButtonDefaultIndicator:
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_ComboBoxFrameWidth:
        // Zero margins and zero press shifts keep Fusion's padding out of the painters' own sizes
        // and stop the label from moving when pressed.
        return 0;
    case PM_DefaultFrameWidth:
        // A zero frame width matches PE_FrameLineEdit, which draws nothing for line edits.
        if (qobject_cast<const QLineEdit *>(widget))
            return 0;
        break;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return SelectionPainter::indicatorSide();
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return SelectionMetrics::labelGap;
    case PM_SliderThickness:
        return SliderPainter::height();
    case PM_SliderLength:
    case PM_SliderControlThickness:
        return SliderPainter::kThumb;
    case PM_SliderTickmarkOffset:
        return 0;
    case PM_MenuPanelWidth:
    case PM_MenuBarPanelWidth:
    case PM_MenuBarVMargin:
    case PM_MenuDesktopFrameWidth:
        return 0;
    case PM_MenuHMargin:
        if (isMenuLike(widget))
            return MenuPainter::shadowMargin(widget);
        break;
    case PM_MenuVMargin:
        if (isMenuLike(widget))
            return MenuPainter::shadowMargin(widget) + MenuPainter::verticalPadding(widget);
        break;
    case PM_MenuBarHMargin:
    case PM_MenuBarItemSpacing:
        return 4;
    case PM_SubMenuOverlap:
        // A negative overlap places a sub-menu 4 px clear of its parent menu instead of over it.
        return -4;
    case PM_ToolTipLabelFrameWidth:
        return 0;
    case PM_TextCursorWidth:
        // A widget with "materialOwnCursor" set gets a zero-width Qt cursor; every other widget
        // gets a 2 px cursor.
        return widget && widget->property("materialOwnCursor").toBool() ? 0 : 2;
    case PM_ScrollBarExtent:
        return ScrollBarPainter::kExtent;
    case PM_ScrollBarSliderMin:
        return ScrollBarPainter::kMinThumb;
    case PM_ButtonIconSize:
        return ButtonPainter::kIconSize;
    case PM_ToolBarIconSize:
        return ButtonPainter::kIconButtonIcon;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int MaterialStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        // std::max keeps the wake-up delay at least 1 ms when the theme gives zero or less.
        return std::max(1, Theme::current().tooltipTheme.waitDurationMs);
    case SH_ToolTip_FallAsleepDelay:
        return 2000;
    case SH_Slider_AbsoluteSetButtons:
        return Qt::LeftButton;
    case SH_Slider_PageSetButtons:
        return Qt::NoButton;
    case SH_ComboBox_Popup:
        // Menu-like popups, except to a combo box handling a palette change (see
        // ComboPopupPalette).
        return m_popupPalette.isHandling(widget) ? 0 : 1;
    case SH_ComboBox_ListMouseTracking:
        return 1;
    case SH_ComboBox_PopupFrameStyle:
        return QFrame::NoFrame;
    case SH_Menu_FlashTriggeredItem:
    case SH_Menu_FadeOutOnHide:
    case SH_UnderlineShortcut:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_Widget_Animation_Duration:
        return 0;
    // No masks are used; menus and tooltips depend on the translucent background set in polish.
    case SH_Menu_Mask:
    case SH_ToolTip_Mask:
        return 0;
    default:
        break;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QSize MaterialStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                      const QSize &size, const QWidget *widget) const
{
    // The theme is read once and used by every case below.
    const ThemeData &theme = Theme::current();
    switch (type) {
    case CT_PushButton:
        if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            return ButtonPainter::pushButtonSize(*button, widget);
        break;
    case CT_ToolButton:
        if (auto *tool = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
            if (ButtonPainter::isIconButton(*tool))
                return ButtonPainter::iconButtonSize(*tool, widget);
        }
        break;
    case CT_CheckBox:
    case CT_RadioButton:
        if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            const int side = SelectionPainter::indicatorSide();
            const QFontMetrics fm = button->fontMetrics;
            // The text part is the label gap, the text advance and 4 px, or 0 when there is no
            // text. With a side of 18, a gap of 12 and 50 px of text, the width is 18 + 66 = 84.
            const int text = button->text.isEmpty()
                ? 0
                : SelectionMetrics::labelGap + fm.horizontalAdvance(button->text) + 4;
            // The height is the tap target for the larger of the indicator side and the font
            // height, rounded up.
            const int h = qCeil(ComponentSize::tapTarget(theme, std::max(side, fm.height())));
            return QSize(side + text, h);
        }
        break;
    case CT_Slider:
        if (auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            const int thick = SliderPainter::height();
            // A slider is at least 120 px long along its axis, and its thickness is always the
            // painter's height.
            return slider->orientation == Qt::Horizontal
                ? QSize(std::max(size.width(), 120), thick)
                : QSize(thick, std::max(size.height(), 120));
        }
        break;
    case CT_LineEdit:
        // Bare line edits take Fusion's size.
        if (!isBareLineEdit(widget)) {
            const QMarginsF m = InputPainter::textMargins(theme, false);
            // The text margins are added to the width, while the height is the fixed field height
            // whatever the content height is.
            return QSize(qCeil(size.width() + m.left() + m.right()),
                         qCeil(InputPainter::fieldHeight(theme)));
        }
        break;
    case CT_ComboBox:
        if (auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option))
            return ComboPainter::size(*combo, size, widget);
        break;
    case CT_SpinBox:
        // Text inset plus the arrow column, as tall as a dense text field at least.
        return QSize(size.width() + SpinGroupPainter::kFieldPadding + SpinGroupPainter::kSpinArrows,
                     std::max(size.height() + 8, 40));
    case CT_MenuItem:
        if (auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option))
            return MenuPainter::itemSize(*item, size, widget);
        break;
    case CT_MenuBarItem:
        if (auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option))
            return MenuPainter::menuBarItemSize(*item, size);
        break;
    case CT_ProgressBar:
        if (auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option)) {
            const bool horizontal = bar->state & State_Horizontal;
            // A progress bar's thickness across its axis is always the track height.
            return horizontal ? QSize(size.width(), ProgressPainter::kTrackHeight)
                              : QSize(ProgressPainter::kTrackHeight, size.height());
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QRect MaterialStyle::subElementRect(SubElement element, const QStyleOption *option,
                                    const QWidget *widget) const
{
    switch (element) {
    case SE_CheckBoxIndicator:
    case SE_RadioButtonIndicator:
    case SE_CheckBoxFocusRect:
    case SE_RadioButtonFocusRect:
        // The focus rectangle is the same as the indicator rectangle.
        return SelectionPainter::indicatorRect(*option);
    case SE_CheckBoxContents:
    case SE_RadioButtonContents:
        return SelectionPainter::labelRect(*option);
    case SE_CheckBoxClickRect:
    case SE_RadioButtonClickRect:
        // The whole widget is clickable, text included.
        return option->rect;
    case SE_PushButtonContents:
    case SE_PushButtonFocusRect:
        if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            return ButtonPainter::pushButtonShape(*button, widget).toAlignedRect();
        break;
    case SE_LineEditContents:
        if (!isBareLineEdit(widget)) {
            const QMarginsF m
                = InputPainter::textMargins(Theme::current(), option->direction == Qt::RightToLeft);
            return option->rect.adjusted(qRound(m.left()), 0, -qRound(m.right()), 0);
        }
        break;
    case SE_ProgressBarGroove:
    case SE_ProgressBarContents:
        return option->rect;
    case SE_ProgressBarLabel:
        // An empty label rectangle gives the progress bar no text area.
        return {};
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect MaterialStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                    SubControl sub, const QWidget *widget) const
{
    if (control == CC_Slider) {
        if (auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            switch (sub) {
            case SC_SliderGroove:
                return SliderPainter::grooveRect(*slider);
            case SC_SliderHandle:
                return SliderPainter::handleRect(*slider);
            case SC_SliderTickmarks:
                // Tick marks span the whole slider rectangle.
                return slider->rect;
            default:
                break;
            }
        }
    }
    if (control == CC_ScrollBar) {
        // When the cast succeeds, every scroll bar and spin box sub-control is answered by the
        // painters and never reaches Fusion.
        if (auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option))
            return ScrollBarPainter::subControlRect(*bar, sub);
    }
    if (control == CC_SpinBox) {
        if (auto *spin = qstyleoption_cast<const QStyleOptionSpinBox *>(option))
            return SpinGroupPainter::spinSubControlRect(*spin, sub);
    }
    if (control == CC_ComboBox) {
        if (auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            switch (sub) {
            case SC_ComboBoxFrame:
            case SC_ComboBoxListBoxPopup:
                // The popup is positioned against the combo's full rectangle.
                return combo->rect;
            case SC_ComboBoxEditField:
                return ComboPainter::editFieldRect(*combo, widget);
            case SC_ComboBoxArrow:
                return ComboPainter::arrowRect(*combo, widget);
            default:
                break;
            }
        }
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

QStyle::SubControl MaterialStyle::hitTestComplexControl(ComplexControl control,
                                                        const QStyleOptionComplex *option,
                                                        const QPoint &pos,
                                                        const QWidget *widget) const
{
    if (control == CC_Slider) {
        if (auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            // The whole halo around the thumb grabs it.
            const QPointF c = SliderPainter::handleRect(*slider).center();
            const QPointF d = QPointF(pos) - c;
            if (d.x() * d.x() + d.y() * d.y() <= SliderPainter::kHalo * SliderPainter::kHalo / 4.0)
                return SC_SliderHandle;
            // The halo test comes first, so a press on the groove inside the halo grabs the thumb
            // rather than the groove.
            if (SliderPainter::grooveRect(*slider).contains(pos))
                return SC_SliderGroove;
            // A point outside both the halo and the groove is never passed on to Fusion.
            return SC_None;
        }
    }
    return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
}

/*
 * Builds a form of labeled fields in pairs, side by side except on mobile, filled with sample
 * values. The date and colour fields are read-only. An event filter on their line edits turns a
 * left-button release, or a Space, Return or Enter press, into opening a date or colour picker
 * dialog, whose choice is written back into the field. The chosen colour is kept in m_currentColor
 * and shown as a hex code with a swatch icon.
 */
#include "ui/screens/base_form/base_form_widget.h"

#include "ui/settings/controls/color_picker_dialog.h"
#include "ui/style/material_icon.h"
#include "ui/style/theme.h"
#include "ui/widgets/form/field_pairs.h"
#include "ui/widgets/form/form_dates.h"
#include "ui/widgets/form/form_metrics.h"
#include "ui/widgets/form/labeled_dropdown.h"
#include "ui/widgets/form/labeled_text_field.h"
#include "ui/widgets/material/date_picker.h"
#include "ui/widgets/material/text_field.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The date picker opens on this date and offers the days from the first to the last.
const QDate kPickerInitial(2021, 7, 25);
const QDate kPickerFirst(2021, 1, 1);
const QDate kPickerLast(2022, 1, 1);

LabeledTextField *field(const QString &label, Qt::InputMethodHints keyboard,
                        const QString &text = {}, const QString &hint = {})
{
    auto *f = LabeledTextField::create({.label = label, .hint = hint, .keyboard = keyboard});
    f->setText(text);
    return f;
}

QIcon swatchIcon(const QColor &color)
{
    // A 20 by 20 square filled with the one colour, used as the colour field's suffix icon.
    QPixmap pixmap(20, 20);
    pixmap.fill(color);
    return QIcon(pixmap);
}

bool isActivation(QEvent *event)
{
    // Only a release of the left button counts as a click; other buttons pass through.
    if (event->type() == QEvent::MouseButtonRelease)
        return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    return false;
}

} // namespace

QString BaseFormWidget::colorCode(const QColor &color)
{
    // rgba() packs alpha, red, green and blue into one number, shown here as eight upper-case hex
    // digits padded with zeros: opaque pure blue, 0xFF0000FF, becomes FF0000FF.
    return QStringLiteral("%1").arg(color.rgba(), 8, 16, QLatin1Char('0')).toUpper();
}

QList<ColorNames::Swatch> BaseFormWidget::customSwatches()
{
    struct Named
    {
        const char *name;
        QRgb base;
        bool accent;
    };
    static const Named kNamed[] = {
        {"Guide Purple", 0xFF6200EE, false}, {"Guide Purple Variant", 0xFF3700B3, false},
        {"Guide Teal", 0xFF03DAC6, true},    {"Guide Teal Variant", 0xFF018786, true},
        {"Guide Error", 0xFFB00020, false},  {"Guide Error Dark", 0xFFCF6679, false},
        {"Blue blues", 0xFF174378, false},
    };
    QList<ColorNames::Swatch> out;
    for (const Named &n : kNamed) {
        const QColor base = QColor::fromRgba(n.base);
        QList<QColor> shades = ColorNames::shadesOf(base);
        // The generated middle shade is replaced by the colour itself, so the base sits exactly at
        // index 5. This needs shadesOf to return at least ten shades.
        shades[5] = base;
        // The last value is the base's place in its list: 1 in the four-entry accent list, 5 in
        // the full list.
        if (n.accent) // an accent swatch: a light tint, the colour, two darker shades
            out << ColorNames::Swatch {
                QString::fromLatin1(n.name), {shades.at(2), base, shades.at(7), shades.at(9)}, 1};
        else
            out << ColorNames::Swatch {QString::fromLatin1(n.name), shades, 5};
    }
    return out;
}

// Pairs sit side by side unless the screen type is mobile; setScreenType applies the same test
// later.
BaseFormWidget::BaseFormWidget(ScreenType screenType, QWidget *parent)
    : QWidget(parent)
    , m_pairs(new FieldPairs(screenType != ScreenType::mobile, FormMetrics::kFieldPadding,
                             FormMetrics::kPairGap, this))
{
    m_pairs->addPair(field(QStringLiteral("Text"), Qt::ImhNone, QStringLiteral("Maya Ellison")),
                     field(QStringLiteral("Search"), Qt::ImhNone, {}, QStringLiteral("Search...")));
    m_pairs->addPair(field(QStringLiteral("Email"), Qt::ImhEmailCharactersOnly,
                           QStringLiteral("maya.ellison@example.com")),
                     field(QStringLiteral("Url"), Qt::ImhUrlCharactersOnly,
                           QStringLiteral("https://www.example.com")));
    // The password shows ten copies of one character, masked by the Password echo mode.
    LabeledTextField *password
        = field(QStringLiteral("Password"), Qt::ImhHiddenText, QString(10, QChar(0x00B7)));
    password->lineEdit()->setEchoMode(QLineEdit::Password);
    m_pairs->addPair(field(QStringLiteral("Telephone"), Qt::ImhDialableCharactersOnly,
                           QStringLiteral("+44 20 7946 0958")),
                     password);

    LabeledTextField *number = field(QStringLiteral("Number"), Qt::ImhDigitsOnly);
    number->setFilter(std::make_shared<DigitsOnlyFilter>());
    number->setText(QStringLiteral("30"));
    number->field()->setSuffixIcon(MaterialIcon::icon(QStringLiteral("unfold_more")));
    m_date = field(QStringLiteral("Date"), Qt::ImhDate,
                   FormDates::weekdayMonthDayYear(QDate::currentDate()));
    // Read-only, so the date changes only through the picker that the event filter opens.
    m_date->lineEdit()->setReadOnly(true);
    m_date->field()->setSuffixIcon(MaterialIcon::icon(QStringLiteral("calendar_today")));
    m_date->lineEdit()->installEventFilter(this);
    m_pairs->addPair(number, m_date);

    m_color = field(QStringLiteral("Color"), Qt::ImhNone);
    m_color->lineEdit()->setReadOnly(true);
    m_color->lineEdit()->installEventFilter(this);
    m_select = new LabeledDropdown(
        QStringLiteral("Select"),
        {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    m_select->comboBox()->setCurrentIndex(0); // "One" shows while nothing is chosen
    m_pairs->addPair(m_color, m_select);
    // Called last, once m_color exists, since it writes the code and the swatch into that field.
    setCurrentColor(QColor::fromRgba(0xFF2196F3));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pairs);
}

void BaseFormWidget::setScreenType(ScreenType screenType)
{
    m_pairs->setSideBySide(screenType != ScreenType::mobile);
}

void BaseFormWidget::setCurrentColor(const QColor &color)
{
    m_currentColor = color;
    m_color->setText(colorCode(color));
    m_color->field()->setSuffixIcon(swatchIcon(color));
}

AlertDialog *BaseFormWidget::openDatePicker()
{
    // The QPointer becomes null if the field is destroyed before the picker closes, and the
    // callback then writes nothing. A dialog closed without a pick passes an empty optional and
    // also leaves the text as it was.
    QPointer<LabeledTextField> date(m_date);
    return DatePickerDialog::open(
        this, kPickerInitial,
        [date](std::optional<QDate> picked) {
            if (picked && date)
                date->setText(FormDates::weekdayMonthDayYear(*picked));
        },
        kPickerFirst, kPickerLast);
}

AlertDialog *BaseFormWidget::openColorPicker()
{
    ColorPickerDialog::Options options;
    options.heading = QStringLiteral("Select color");
    options.wheelLabel = QStringLiteral("Wheel");
    options.custom = customSwatches();
    auto *picker
        = new ColorPickerDialog(m_currentColor, {}, Theme::current().colorScheme.isDark(), options);
    // Every colour touched applies at once, so closing the dialog in any way keeps it.
    connect(picker, &ColorPickerDialog::colorPicked, this, &BaseFormWidget::setCurrentColor);
    // The close callback ignores its result because colours were already applied through
    // colorPicked.
    return ColorPickerDialog::open(this, picker, [](bool) {});
}

bool BaseFormWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (isActivation(event)) {
        // Returning true consumes the event, so the read-only line edit does not also handle the
        // click or key.
        if (watched == m_date->lineEdit()) {
            openDatePicker();
            return true;
        }
        if (watched == m_color->lineEdit()) {
            openColorPicker();
            return true;
        }
    }
    // Every other event, and activations on any other watched object, go to the base handling.
    return QWidget::eventFilter(watched, event);
}

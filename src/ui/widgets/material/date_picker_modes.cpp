/*
 * Builds the date picker's two alternate modes: a grid of years and a text field for a typed date.
 * YearGrid holds one list item per year from first to last, so a year maps to a row by subtracting
 * m_first. It reports a choice through yearChosen on a click or on Enter, Return or Space.
 * DateEntryField checks, parses and writes text through one locale-derived format, so whatever
 * setDate writes, parse reads back. It re-applies its border style whenever the theme notifier
 * reports a change.
 */
#include "ui/widgets/material/date_picker_modes.h"

#include "ui/style/theme.h"
#include "ui/style/theme_notifier.h"
#include "ui/widgets/material/catalogue_name.h"

#include <QKeyEvent>
#include <QLocale>

YearGrid::YearGrid(int first, int last, QWidget *parent)
    : QListWidget(parent)
    , m_first(first)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    // Each 88×52 grid cell leaves room around its 72×36 item, and wrapping with Adjust reflows the
    // years into as many columns as the width allows.
    setGridSize(QSize(88, 52));
    setFrameShape(QFrame::NoFrame);
    // The years sit on the dialog's own surface.
    QPalette transparentBase = palette();
    transparentBase.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparentBase);
    viewport()->setAutoFillBackground(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    CatalogueName::setName(this, QStringLiteral("a11y.widgets.selectYear"));
    for (int y = first; y <= last; ++y) {
        auto *item = new QListWidgetItem(QString::number(y), this);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(QSize(72, 36));
    }
    // The clicked item's row is its offset from the first year; with first 1900, row 125 emits
    // 2025.
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit yearChosen(m_first + row(item)); });
}

void YearGrid::setYear(int year)
{
    // Years outside the list are clamped to its ends: with 1900 to 2100, setYear(1850) selects
    // 1900 and setYear(2200) selects 2100.
    const int r = qBound(0, year - m_first, count() - 1);
    setCurrentRow(r);
    scrollToItem(item(r), QAbstractItemView::PositionAtCenter);
}

int YearGrid::year() const
{
    // With no current row (-1), qMax reports the first year rather than the year before it.
    return m_first + qMax(0, currentRow());
}

void YearGrid::keyPressEvent(QKeyEvent *event)
{
    // These keys choose the current year directly; all other keys keep the list's own navigation.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        emit yearChosen(year());
        return;
    }
    QListWidget::keyPressEvent(event);
}

DateEntryField::DateEntryField(QWidget *parent)
    : TextField(parent)
{
    setLabelText(QStringLiteral("Enter Date"));
    setHintText(entryFormat().toLower());
    setValidator([](const QString &text) {
        // Empty text counts as valid, so the field shows no error before anything is typed.
        if (text.trimmed().isEmpty() || parse(text))
            return QString();
        return QStringLiteral("Invalid format.");
    });
    connect(Theme::notifier(), &ThemeNotifier::changed, this,
            &DateEntryField::applyDialogDecoration);
    applyDialogDecoration();
}

QString DateEntryField::entryFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Two-digit years are ambiguous: always read and write four.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

std::optional<QDate> DateEntryField::parse(const QString &text)
{
    // The text is trimmed, so surrounding spaces are accepted; an invalid QDate from the locale
    // becomes nullopt.
    const QDate date = QLocale().toDate(text.trimmed(), entryFormat());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

void DateEntryField::setDate(const QDate &date)
{
    // Writing goes through the same entryFormat that parse reads, so a date set here reads back as
    // the same date.
    setText(QLocale().toString(date, entryFormat()));
}

void DateEntryField::applyDialogDecoration()
{
    // With the dialog flag, the border follows the theme and fill is left unset so the theme
    // decides it; otherwise the field is outlined and unfilled.
    if (Theme::current().dialogTheme.useInputDecoratorTheme) {
        setBorder(Border::theme);
        setFilled(std::nullopt);
    } else {
        setBorder(Border::outline);
        setFilled(false);
    }
}

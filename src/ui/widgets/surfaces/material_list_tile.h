#pragma once

#include <QAbstractButton>

// A Material list row: an optional leading icon or widget, a title with an optional subtitle (a
// subtitle with a line break makes a three-line tile), and an optional trailing icon or widget.
// Colours, content padding, title gap, minimum vertical padding, style (list or drawer title)
// and the vertical alignment of leading and trailing follow the list tile theme at paint time.
// A tile can be selected (selected colours). A tile given a control (switch, checkbox, radio)
// passes its presses to the control and, for assistive technology, is the control itself (its
// role, check state and toggle action, named by the title); the control is left out.
class MaterialListTile : public QAbstractButton
{
    Q_OBJECT

public:
    explicit MaterialListTile(const QString &title, const QString &subtitle = QString(),
                              QWidget *parent = nullptr);

    QString title() const { return text(); }
    QString subtitle() const { return m_subtitle; }
    void setSubtitle(const QString &subtitle);

    // A Material icon name painted in the tile's icon colour.
    void setLeadingIcon(const QString &name);
    void setTrailingIcon(const QString &name);
    // Widgets at the ends (taken over); they are placed by the tile's alignment rules.
    void setLeadingWidget(QWidget *widget);
    void setTrailingWidget(QWidget *widget);
    QWidget *leadingWidget() const { return m_leadingWidget; }
    QWidget *trailingWidget() const { return m_trailingWidget; }

    // A control at the trailing end that the whole tile operates.
    void setControl(QAbstractButton *control);
    QAbstractButton *control() const { return m_control; }

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    bool isThreeLine() const { return m_subtitle.contains(QLatin1Char('\n')); }

    // The colour of icons and of the expand arrow for the current state.
    QColor iconColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Rectangles of the parts, in widget coordinates (mirrored right-to-left).
    QRectF leadingRect() const;
    QRectF titleRect() const;
    QRectF trailingRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    qreal tileHeight() const;
    qreal leadingWidth() const;
    qreal trailingWidth() const;
    // The top of a leading or trailing part of `height`, per the title alignment.
    qreal sideTop(qreal height) const;
    void placeWidgets();
    void syncControlState();

    QString m_subtitle;
    QString m_leadingIcon;
    QString m_trailingIcon;
    QWidget *m_leadingWidget = nullptr;
    QWidget *m_trailingWidget = nullptr;
    QAbstractButton *m_control = nullptr;
    bool m_selected = false;
};

#pragma once

#include <QColor>
#include <QIcon>
#include <QScrollArea>

// The mail folders and labels: on the surface colour, a scrolling list of the "Compose" button,
// six folders ("Inbox" selected, with its count), a divider, the heading "Labels" and five
// coloured labels. Nothing in it acts.
class EmailSidebarWidget : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr QRgb kSelectedBackground = 0xFFE0E0E0; // grey shade 300

    explicit EmailSidebarWidget(QWidget *parent = nullptr);

private:
    QWidget *buildNavItem(const QIcon &icon, const QString &title, const QString &count,
                          bool selected);
    QWidget *buildLabelItem(QRgb color, const QString &title);
};

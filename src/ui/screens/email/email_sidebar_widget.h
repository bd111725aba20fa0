#pragma once

#include <QColor>
#include <QIcon>
#include <QScrollArea>

namespace quillary {
struct ThemeData;
}

// The mail folders and labels: on the surface colour, a scrolling list of the "Compose" button,
// six folders ("Inbox" selected, with its count), a divider, the heading "Labels" and five
// coloured labels. Nothing in it acts.
class EmailSidebarWidget : public QScrollArea
{
    Q_OBJECT

public:
    // The selected folder's background: grey shade 300, and grey shade 700 on dark themes, where
    // the selected entry's light text would not read on the light grey.
    static constexpr QRgb kSelectedBackground = 0xFFE0E0E0;
    static constexpr QRgb kSelectedBackgroundDark = 0xFF616161;
    static QColor selectedBackground(const quillary::ThemeData &theme);

    explicit EmailSidebarWidget(QWidget *parent = nullptr);

private:
    QWidget *buildNavItem(const QIcon &icon, const QString &title, const QString &count,
                          bool selected);
    QWidget *buildLabelItem(QRgb color, const QString &title);
};

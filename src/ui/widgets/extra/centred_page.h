#pragma once

#include <QScrollArea>

class QVBoxLayout;

// A plain page whose content stands centred and scrolls vertically when taller than the page,
// padded by 32 on every side.
class CentredPage : public QScrollArea
{
    Q_OBJECT

public:
    explicit CentredPage(QWidget *parent = nullptr);

    // Appends a block to the centred column, `spaceAbove` below the previous one.
    void addWidget(QWidget *widget, int spaceAbove = 0, Qt::Alignment alignment = Qt::AlignHCenter);
    QWidget *content() const { return m_content; }

    static constexpr int kPadding = 32;

private:
    QWidget *m_content;
    QVBoxLayout *m_column;
};

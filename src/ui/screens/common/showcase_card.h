#pragma once

#include "ui/widgets/page/header_card.h"

#include <QPointer>

class QLabel;
class QVBoxLayout;

// A section card of the showcase screens: the title in the large body style, elevation 2, no
// margin, and a body padded by the page padding at the sides and 40 (or another vertical
// padding) above and below.
class ShowcaseCard : public HeaderCard
{
    Q_OBJECT

public:
    static constexpr int kVerticalPadding = 40;

    ShowcaseCard(const QString &title, QWidget *parent = nullptr);

    // Appends to the body column.
    void addWidget(QWidget *widget, int stretch = 0, Qt::Alignment alignment = {});
    void addSpacing(int spacing);
    QVBoxLayout *bodyLayout() const { return m_body; }

    // Replaces the title (after a language change).
    void setTitleText(const QString &title);

    void setHorizontalPadding(int padding);
    int horizontalPadding() const;
    void setVerticalPadding(int padding);

private:
    QPointer<QLabel> m_title; // none once a title widget replaced it
    QVBoxLayout *m_body;
    int m_verticalPadding = kVerticalPadding;
};

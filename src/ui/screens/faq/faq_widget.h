#pragma once

#include "ui/screens/faq/faq_item.h"

#include <QWidget>

class ExpansionPanelList;

// The body of the FAQ page: the introduction, the questions as expansion panels (any number may
// be open; the first starts open) and the support card.
class FaqWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FaqWidget(QWidget *parent = nullptr);

    const QList<FaqItem> &items() const { return m_items; }
    ExpansionPanelList *panels() const { return m_panels; }

    static constexpr int kMaxWidth = 800;

private:
    QWidget *supportCard();

    QList<FaqItem> m_items;
    ExpansionPanelList *m_panels;
};

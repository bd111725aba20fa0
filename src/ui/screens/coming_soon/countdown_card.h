#pragma once

#include "ui/widgets/surfaces/material_card.h"

class ThemedLabel;

// One number of the countdown over its label, on a softly shadowed card padded by 20.
class CountdownCard : public MaterialCard
{
    Q_OBJECT

public:
    explicit CountdownCard(QWidget *parent = nullptr);

    void setNumber(const QString &number);
    void setLabel(const QString &label);
    QString number() const;

private:
    ThemedLabel *m_number;
    ThemedLabel *m_label;
};

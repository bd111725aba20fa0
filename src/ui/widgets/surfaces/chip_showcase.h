#pragma once

#include <QWidget>

class MaterialChip;
class WrapLayout;

// Chips: "Chip", "ActionChip", "FilterChip" (selected), "ChoiceChip" (selected) and "InputChip",
// enabled, then disabled. Filter and choice chips toggle; the input chip's delete icon removes it.
class ChipShowcase : public QWidget
{
    Q_OBJECT

public:
    explicit ChipShowcase(QWidget *parent = nullptr);

    QList<MaterialChip *> chips() const;

private:
    WrapLayout *m_layout;
};

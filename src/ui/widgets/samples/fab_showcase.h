#pragma once

#include <QWidget>

class FloatingActionButton;

// Floating action buttons: small, regular, extended (its label "Extended"; pressing it switches
// between extended and not) and large, each with a tooltip naming the kind after 500 ms.
class FabShowcase : public QWidget
{
public:
    explicit FabShowcase(QWidget *parent = nullptr);
    FloatingActionButton *extendedButton() const { return m_extended; }
    bool isExtended() const { return m_isExtended; }

private:
    void refreshExtended();

    FloatingActionButton *m_extended;
    bool m_isExtended = true;
};

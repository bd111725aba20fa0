#pragma once

#include <QObject>

class QWidget;

// Keeps palette changes of combo boxes from building a menu each. A combo box with a menu-like
// popup answers a palette change by building a throwaway QMenu to copy its palette onto the popup
// (once the popup exists). While the combo box handles the change, the style answers that its popup
// is not menu-like (the combo box then leaves the menu alone), and the popup takes the palette a
// menu has right after.
class ComboPopupPalette : public QObject
{
public:
    // The combo box handling a palette change through this filter now, if any.
    bool isHandling(const QWidget *combo) const { return combo && combo == m_handling; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QObject *m_handling = nullptr;
};

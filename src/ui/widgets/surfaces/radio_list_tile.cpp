#include "ui/widgets/surfaces/radio_list_tile.h"

#include <QRadioButton>

RadioListTile::RadioListTile(const QString &title, const QString &subtitle, QWidget *parent)
    : MaterialListTile(title, subtitle, parent)
    , m_control(new QRadioButton(this))
{
    // Radio tiles of one group are made exclusive by their owner.
    m_control->setAutoExclusive(false);
    setControl(m_control);
}

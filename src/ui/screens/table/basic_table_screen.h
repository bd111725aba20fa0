#pragma once

#include "ui/screens/common/showcase_screen.h"

#include <QList>

class MaterialTableView;

// "Basic Table": seven small fixed tables, one per styling variant (simple, striped, hoverable,
// bordered, borderless, contextual, small), each in its own card.
class BasicTableScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit BasicTableScreen(QWidget *parent = nullptr);

    // The tables, in page order.
    const QList<MaterialTableView *> &tables() const { return m_tables; }

private:
    QList<MaterialTableView *> m_tables;
};

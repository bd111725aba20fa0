#pragma once

#include "ui/screens/common/showcase_screen.h"

class ProductListWidget;
class QPushButton;

// "Product": one card with the paginated, sortable product table and an "Add Product" button
// (which does nothing) in its header.
class ProductScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit ProductScreen(QWidget *parent = nullptr);

    ProductListWidget *list() const { return m_list; }
    QPushButton *addButton() const { return m_add; }

    static constexpr int kAddButtonWidth = 150;

private:
    ProductListWidget *m_list;
    QPushButton *m_add;
};

#pragma once

#include "ui/screens/common/showcase_screen.h"

class AddProductWidget;
class ShowcaseCard;

// "Add Product": one card titled "Add New Product" holding the add-product form. On desktop the
// card takes two thirds of the width and leaves the last third empty; otherwise all of it.
class AddProductScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit AddProductScreen(QWidget *parent = nullptr);

    AddProductWidget *form() const { return m_form; }
    ShowcaseCard *card() const { return m_card; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void arrange();
    void retranslate();

    AddProductWidget *m_form;
    ShowcaseCard *m_card;
    QWidget *m_emptyThird;
};

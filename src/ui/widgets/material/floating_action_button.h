#pragma once

#include <QAbstractButton>

// The Material floating action button in its four sizes: small (40), regular (56), large (96)
// and extended (an icon and a label). Colours, elevation and shape come from the theme (a
// circle when the theme asks for an always circular button).
class FloatingActionButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Size { small, regular, large, extended };

    explicit FloatingActionButton(Size size = Size::regular, QWidget *parent = nullptr);

    Size fabSize() const { return m_size; }
    void setFabSize(Size size);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal side() const;
    qreal radius(qreal height) const;

    Size m_size;
};

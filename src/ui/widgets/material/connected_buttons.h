#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <QList>

class ConnectedButtons;

// One button of a ConnectedButtons row; its parent paints it as its part of the shared outline.
class ConnectedButton : public QAbstractButton
{
    Q_OBJECT

public:
    ConnectedButton(ConnectedButtons *row, int index);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ConnectedButtons *m_row;
    int m_index;
};

// A row of buttons that share one outline: Material 3 segmented buttons (label, a check on the
// selected segment, stadium ends) or toggle buttons (icons, the toggle-buttons theme). Left and
// Right move between the buttons, Space selects.
class ConnectedButtons : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { segmented, toggle };

    explicit ConnectedButtons(Kind kind, QWidget *parent = nullptr);

    // Adds a button (text and/or icon); returns it.
    ConnectedButton *addButton(const QString &text, const QIcon &icon = QIcon());
    QList<ConnectedButton *> buttons() const { return m_buttons; }
    // Only one selected at a time (segmented buttons' default), or any number.
    void setExclusive(bool exclusive);
    bool isExclusive() const { return m_exclusive; }
    // Indexes of the selected buttons.
    QList<int> selection() const;
    void setSelected(int index, bool selected);

    Kind kind() const { return m_kind; }

signals:
    void selectionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ConnectedButton;
    void paintButton(ConnectedButton *button, int index, QPainter &painter);
    QSize buttonSize(const ConnectedButton *button) const;
    void pressed(int index);
    void moveFocus(int from, int step);

    Kind m_kind;
    bool m_exclusive = true;
    QList<ConnectedButton *> m_buttons;
};

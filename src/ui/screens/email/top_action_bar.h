#pragma once

#include <QWidget>

class QScrollArea;
class SolidButton;

// The mail toolbar on the surface-bright colour: a 40-high row of action boxes (archive, report,
// delete | folder and label with drop-down arrows) and the "More" button, which scrolls sideways
// with a bounce at its ends when the bar is too narrow for it. Nothing in it acts: the boxes
// take no taps and the button has no action.
class TopActionBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 40;

    explicit TopActionBar(QWidget *parent = nullptr);

    QScrollArea *scrollArea() const { return m_scroll; }
    SolidButton *moreButton() const { return m_more; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildActionButton(const QString &icon, bool hasDropdown = false);
    void buttonStyle(SolidButton *button);

    QScrollArea *m_scroll;
    SolidButton *m_more;
};

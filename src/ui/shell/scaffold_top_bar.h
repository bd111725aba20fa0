#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

// The top bar of the responsive frame's page: the button that opens the drawer (only when the
// frame asks for it), the title (while the full side menu with its own title is not shown), the
// trailing widget after the title, and the actions at the end. Colours from the app bar theme.
class ScaffoldTopBar : public QWidget
{
    Q_OBJECT

public:
    explicit ScaffoldTopBar(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    void setTitleVisible(bool visible);
    bool isTitleVisible() const;
    // Placed right after the title; replaces (and deletes) the previous one.
    void setTrailing(QWidget *trailing);
    QWidget *trailing() const { return m_trailing; }
    void setActions(const QList<QWidget *> &actions);
    void setDrawerButtonVisible(bool visible);
    QToolButton *drawerButton() const { return m_drawerButton; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void drawerButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyTheme();

    QHBoxLayout *m_layout;
    QToolButton *m_drawerButton;
    QColor m_drawerIconColor; // the colour the drawer icon was last made in
    QLabel *m_title;
    QWidget *m_trailing = nullptr;
    QHBoxLayout *m_actions;
};

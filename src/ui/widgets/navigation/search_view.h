#pragma once

#include <QList>
#include <QWidget>

class BarIconButton;
class NavigationItem;
class QLineEdit;

// The Material search view: a header of the theme's height with a back button and the query
// field, a divider, and the suggestion rows, on a surface of the search view theme's colour,
// elevation and radius. Choosing a row (click, Space or Enter) reports its text. Down in the
// field goes to the first row, Up and Down move between the rows, Up on the first one returns to
// the field.
class SearchView : public QWidget
{
    Q_OBJECT

public:
    explicit SearchView(const QString &hint, QWidget *parent = nullptr);

    void setSuggestions(const QStringList &suggestions);
    QLineEdit *lineEdit() const { return m_edit; }
    NavigationItem *suggestion(int index) const { return m_rows.value(index); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kShadowRoom = 8;

signals:
    void suggestionChosen(const QString &text);
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRectF viewRect() const;
    qreal headerHeight() const;
    void layoutChildren();
    void applyTheme();

    BarIconButton *m_back;
    QLineEdit *m_edit;
    QList<NavigationItem *> m_rows;
};

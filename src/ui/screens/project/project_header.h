#pragma once

#include <QWidget>

class ResponsiveTwoWidgets;

// The header row of both project pages: the search field and "Add New Card", then the
// "Department" and "Due Date" filters, each pair side by side from 550 available pixels on.
// None of them changes the page.
class ProjectHeader : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectHeader(QWidget *parent = nullptr);

    ResponsiveTwoWidgets *halves() const { return m_halves; }

private:
    static QWidget *searchHalf(bool isRow);
    static QWidget *filterHalf(bool isRow);

    ResponsiveTwoWidgets *m_halves;
};

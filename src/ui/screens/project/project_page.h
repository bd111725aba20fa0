#pragma once

#include <QScrollArea>

class HeaderCard;
class ProjectHeader;
class QVBoxLayout;

// The frame of both project pages: one vertically scrolling list padded by the page padding,
// holding the header row, a gap as high as the padding, and a card without title whose body,
// padded 16, is the page's component.
class ProjectPage : public QScrollArea
{
    Q_OBJECT

public:
    explicit ProjectPage(QWidget *component, QWidget *parent = nullptr);

    void setPagePadding(int padding);
    ProjectHeader *header() const { return m_header; }
    HeaderCard *card() const { return m_card; }

private:
    QVBoxLayout *m_column;
    ProjectHeader *m_header;
    HeaderCard *m_card;
};

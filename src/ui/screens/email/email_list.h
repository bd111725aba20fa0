#pragma once

#include <QList>
#include <QScrollArea>

class EmailListItem;

// The demonstration messages in list order, one row each, separated by dividers, in a vertically
// scrolling list. It never changes.
class EmailList : public QScrollArea
{
    Q_OBJECT

public:
    explicit EmailList(QWidget *parent = nullptr);

    const QList<EmailListItem *> &items() const { return m_items; }

private:
    QList<EmailListItem *> m_items;
};

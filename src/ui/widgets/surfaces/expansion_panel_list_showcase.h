#pragma once

#include <QWidget>

class ExpansionPanelList;

// An expansion panel list of three panels, "ExpansionPanelList tile " and the number, with the
// bodies "This is ExpansionPanel item number " and the number.
class ExpansionPanelListShowcase : public QWidget
{
    Q_OBJECT

public:
    explicit ExpansionPanelListShowcase(QWidget *parent = nullptr);

    ExpansionPanelList *list() const { return m_list; }

private:
    ExpansionPanelList *m_list;
};

#pragma once

#include "ui/screens/project/project_records.h"

#include <QWidget>

// A project of the grid on a card (radius 12, padded 16): icon, title and update note, the
// status chip, tasks and files, comments and due date, then the assignees and the progress
// sharing the remaining height. Tab stops on it (the grid scrolls it into view and its focus
// ring shows); assistive technology meets a list item named by the title and described by the
// rest of the card.
class ProjectGridCard : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectGridCard(const ProjectGridItem &item, QWidget *parent = nullptr);

    const ProjectGridItem &item() const { return m_item; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();
    QWidget *_buildHeader();
    QWidget *_buildStatusTag();
    QWidget *_buildInfoRow1();
    QWidget *_buildInfoRow2();
    QWidget *_buildInfoItem(const QString &icon, const QString &text);
    QWidget *_buildTeamMembers();
    QWidget *_buildProgressBar();

    ProjectGridItem m_item;
};

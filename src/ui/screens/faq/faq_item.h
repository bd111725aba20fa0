#pragma once

#include <QList>
#include <QString>

// One question of the FAQ page with its answer and whether the answer is open.
struct FaqItem
{
    QString question;
    QString answer;
    bool expanded = false;

    // The four questions; the first starts open.
    static QList<FaqItem> items();
};

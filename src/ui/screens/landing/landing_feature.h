#pragma once

#include "ui/screens/landing/landing_section.h"

#include <QStringList>

class QBoxLayout;

// A feature band of the landing page: a rounded picture and a text column (title, description,
// a button that does nothing and three figures spread evenly). On a wide window they stand side
// by side in equal halves, 50 apart, the picture first unless `pictureSecond`; otherwise the
// picture stands above the text, 40 apart.
class LandingFeature : public LandingSection
{
    Q_OBJECT

public:
    struct Stat
    {
        QString value;
        QString label;
    };
    struct Content
    {
        QString picture;
        QString title;
        QString description;
        QString button;
        QList<Stat> stats;
    };

    LandingFeature(const Content &content, Background background, bool pictureSecond,
                   QWidget *parent = nullptr);

    // The three features of the page, top to bottom.
    static QList<Content> features();

private:
    void arrange(bool wide);

    bool m_pictureSecond;
    QBoxLayout *m_row;
    QWidget *m_picture;
    QWidget *m_texts;
};

#pragma once

#include <QWidget>
#include <functional>

#ifndef Q_MOC_RUN
#include "theme/data/theme_enums.h"
#endif

class QVBoxLayout;
class ThemedLabel;

// A full-width band of the landing page: its own background colour from the theme and padding
// around a column. Sections that change their arrangement on a wide window (1024 and more) hear
// about it through `wideChanged`.
class LandingSection : public QWidget
{
    Q_OBJECT

public:
    using Background = std::function<QColor()>;

    LandingSection(Background background, int horizontalPadding, int verticalPadding,
                   QWidget *parent = nullptr);

    QVBoxLayout *column() const { return m_column; }
    bool isWide() const { return m_wide; }

    // A picture of the asset set drawn over the background, covering the section, at `opacity`.
    void setPattern(const QString &name, qreal opacity = 1.0);
    QString pattern() const { return m_pattern; }

    // A heading in the landing page's section style (36, bold).
    static ThemedLabel *heading(const QString &text, QWidget *parent);
    // The theme's colour of a scheme role.
    static Background scheme(quillary::SchemeColor role);
    // The page's darker primary: the theme's primary colour darkened, for accents and the footer.
    static QColor primaryDark();

signals:
    void wideChanged(bool wide);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Background m_background;
    QString m_pattern;
    qreal m_patternOpacity = 1.0;
    QVBoxLayout *m_column;
    bool m_wide = false;
};

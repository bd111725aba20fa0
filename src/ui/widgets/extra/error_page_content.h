#pragma once

#include <QWidget>
#include <functional>

#ifndef Q_MOC_RUN
#include "theme/data/theme_enums.h"
#endif

class AppResponsive;

// The texts of an error page, read again whenever the interface language changes.
struct ErrorPageTexts
{
    QString title;
    QString subtitle;
    QString description;
    QString button;
};

// The body of an error page: a bold title in the primary colour, a subtitle, a description, the
// "Back to Dashboard" button and the error picture. From a window 1100 wide the texts and the
// picture (400 high) stand side by side in equal shares, 64 apart, the texts aligned to the
// start; below that the texts stand above the picture (250 high), everything centred.
class ErrorPageContent : public QWidget
{
    Q_OBJECT

public:
#ifndef Q_MOC_RUN
    ErrorPageContent(std::function<ErrorPageTexts()> texts, quillary::TextStyleRole titleStyle,
                     QWidget *parent = nullptr);
#endif

    AppResponsive *responsive() const
    {
        return m_responsive;
    }
    bool isSideBySide() const;

    static constexpr const char *kPicture = "pages/error";

private:
    QWidget *column(bool desktop);
    void refreshTexts();

    std::function<ErrorPageTexts()> m_texts;
    int m_titleStyle;
    AppResponsive *m_responsive;
    // Per layout: title, subtitle, description, button.
    QList<QList<QWidget *>> m_textWidgets;
};

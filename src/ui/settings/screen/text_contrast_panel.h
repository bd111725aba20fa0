#pragma once

#include "ui/widgets/page/header_card.h"

#include <vector>

class QGridLayout;
class QPushButton;
class QTimer;
class ThemeController;
class ThemedLabel;

// "Text contrast": the WCAG contrast ratio of each text pair of the light and the dark theme the
// settings give, pairs below 4.5:1 flagged with their figure, and "Raise contrast", which applies
// the setting changes that bring every pair to 4.5:1 as one change. The figures are measured again
// once after a burst of setting changes, and only while the panel is shown.
class TextContrastPanel : public HeaderCard
{
    Q_OBJECT

public:
    explicit TextContrastPanel(ThemeController &controller, QWidget *parent = nullptr);

    QPushButton *fixButton() const { return m_fix; }
    // The figure labels of a theme mode, in the order of textContrastRoles().
    const std::vector<ThemedLabel *> &figures(bool dark) const
    {
        return dark ? m_darkFigures : m_lightFigures;
    }
    ThemedLabel *summary() const { return m_summary; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scheduleMeasure();
    void measure();
    void applyFix();
    void retranslate();

    ThemeController &m_controller;
    QTimer *m_measureTimer;
    ThemedLabel *m_summary;
    QPushButton *m_fix;
    ThemedLabel *m_lightHeading;
    ThemedLabel *m_darkHeading;
    std::vector<ThemedLabel *> m_lightFigures;
    std::vector<ThemedLabel *> m_darkFigures;
    std::vector<bool> m_lightFails;
    std::vector<bool> m_darkFails;
    bool m_stale = true;
};

#pragma once

#include <QWidget>

class SettingInsideWidget;
class ThemeController;

// The page of "SettingRoute": the full theme customiser. It measures the width the frame leaves
// it and shows SettingInsideWidget for the resulting screen type. When shown, it scrolls to and
// marks the row a SettingReveal request asks for.
class SettingScreen : public QWidget
{
    Q_OBJECT

public:
    // Takes the theme controller from the service registry.
    explicit SettingScreen(QWidget *parent = nullptr);
    explicit SettingScreen(ThemeController &controller, QWidget *parent = nullptr);

    SettingInsideWidget *inside() const { return m_inside; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Shows the row a SettingReveal request names, if one waits.
    void takeReveal();

    SettingInsideWidget *m_inside;
};

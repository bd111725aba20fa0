#pragma once

#include <QWidget>

class SettingInsideWidget;
class ThemeController;

// The page of "SettingRoute": the full theme customiser. It measures the width the frame leaves
// it and shows SettingInsideWidget for the resulting screen type.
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

private:
    SettingInsideWidget *m_inside;
};

#pragma once

#include <QWidget>

class SettingBinder;

// The body of the "Components Shape" card: the shape samples, the global radius and blends, the
// text field settings and the drawer settings.
class ComponentsShapeCard : public QWidget
{
    Q_OBJECT

public:
    explicit ComponentsShapeCard(SettingBinder &binder, QWidget *parent = nullptr);

    // The radius R of the shape samples.
    static double sampleRadius(const class ThemeController &controller);
};

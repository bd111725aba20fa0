#pragma once

#include <QWidget>

class SettingBinder;

// The global shape settings: the default radius and its adaptive variant, the adaptive response
// that chooses between them, the platform mock, the border widths, then the colour blends.
class GlobalRadiusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GlobalRadiusWidget(SettingBinder &binder, QWidget *parent = nullptr);
};

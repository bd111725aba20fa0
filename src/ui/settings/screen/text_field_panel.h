#pragma once

#include <QWidget>

class SettingBinder;

// The text field settings: fill, colours, border type and radius with its adaptive response,
// borders and their widths, icon colours, density and content padding, with the text field
// samples.
class TextFieldPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TextFieldPanel(SettingBinder &binder, QWidget *parent = nullptr);
};

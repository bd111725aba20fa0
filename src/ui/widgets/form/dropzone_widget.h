#pragma once

#include <QWidget>

// The drop-zone picture of the add-product page: a dashed grey box with rounded corners, an
// upload icon and two lines of text, in grey shades that stay readable in dark mode. It reacts
// to nothing.
class DropzoneWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DropzoneWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_iconSpot;
};

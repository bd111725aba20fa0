#pragma once

#include <QWidget>

class FileManagerScreenWidget;

// The file manager page: it measures the width it is given and the window's, and hands the
// screen type and the window width to its content, which re-arranges itself when they change.
class FileManagerScreen : public QWidget
{
    Q_OBJECT

public:
    explicit FileManagerScreen(QWidget *parent = nullptr);

    FileManagerScreenWidget *inside() const { return m_inside; }

protected:
    bool event(QEvent *event) override;

private:
    FileManagerScreenWidget *m_inside;
};

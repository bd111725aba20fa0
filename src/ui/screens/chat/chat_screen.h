#pragma once

#include <QWidget>

class ChatWidget;

// The chat page: no title and no padding, the panes fill the page. It measures the width it is
// given, classifies it as a screen type and hands that to its content.
class ChatScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ChatScreen(QWidget *parent = nullptr);

    ChatWidget *inside() const { return m_inside; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void measure();

    ChatWidget *m_inside;
};

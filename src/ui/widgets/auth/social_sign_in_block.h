#pragma once

#include <QWidget>

class QBoxLayout;
class QPushButton;

// The social sign-in choices at the top of the login and registration forms: two equally wide
// raised buttons 16 apart ("with Google" behind a bold red "G", "with FB" behind a blue
// Facebook mark; one above the other where the width cannot show both texts whole), then a divider
// interrupted by "or sign in with". The buttons do nothing.
class SocialSignInBlock : public QWidget
{
    Q_OBJECT

public:
    explicit SocialSignInBlock(QWidget *parent = nullptr);

    QPushButton *googleButton() const { return m_google; }
    QPushButton *facebookButton() const { return m_facebook; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QBoxLayout *m_buttons;
    QPushButton *m_google;
    QPushButton *m_facebook;
};

#pragma once

#include <QAbstractButton>

// The round 28x28 button beside a settings row's title that opens its help: the info icon at
// size 18, filled while the help is open (checked), outlined otherwise.
class InfoButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit InfoButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

    // The setting the help explains: the button is called "Information about <subject>" in the
    // current language.
    void setSubject(const QString &subject);
    QString subject() const { return m_subject; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void retranslate();

    bool m_hovered = false;
    QString m_subject;
};

#pragma once

#include "model/email.h"

#include <QWidget>

class QCheckBox;
class QToolButton;

// One message row: an always-unchecked check box and a star (filled amber when starred, grey
// outline otherwise; neither acts), then the sender, the label tag if any, the subject followed
// by the grey preview, and the time at the end. Unread messages are on the surface colour with
// sender, subject and time in bold; read ones on surface-bright in normal weight.
class EmailListItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 56;

    explicit EmailListItem(const Email &email, QWidget *parent = nullptr);

    const Email &email() const { return m_email; }
    QCheckBox *checkBox() const { return m_check; }
    QToolButton *starButton() const { return m_star; }
    // The font of sender, subject and time: bold for an unread message.
    QFont emphasisFont() const;
    QColor background() const;
    // Where the parts are drawn, in widget coordinates (empty tag rect without a label).
    QRectF senderRect() const;
    QRectF tagRect() const;
    QRectF subjectRect() const;
    QRectF timeRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Parts
    {
        QRectF sender, tag, subject, time;
    };
    // The parts laid out left to right (mirrored later for right-to-left layouts).
    Parts layoutParts() const;
    QRectF mirrored(QRectF rect) const;
    void placeControls();

    Email m_email;
    QCheckBox *m_check;
    QToolButton *m_star;
};

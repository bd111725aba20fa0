#pragma once

#include <QWidget>

class BarIconButton;
class QLineEdit;

// The Material search bar: a leading search icon, a text field with a hint and, at the end, a
// voice search toggle, on a surface of the search bar theme's colour, elevation and shape.
// Tapping the bar or typing in it asks for the search view (activated).
class SearchBar : public QWidget
{
    Q_OBJECT

public:
    explicit SearchBar(const QString &hint, QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return m_edit; }
    BarIconButton *voiceButton() const { return m_voice; }
    bool isVoiceSearchOn() const { return m_voiceOn; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Room around the bar for its shadow.
    static constexpr int kShadowRoom = 8;

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRectF barRect() const;
    void layoutChildren();
    void applyTheme();

    QLineEdit *m_edit;
    BarIconButton *m_voice;
    bool m_voiceOn = false;
};

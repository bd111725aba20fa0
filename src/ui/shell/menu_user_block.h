#pragma once

#include <QPixmap>
#include <QWidget>

class QToolButton;

// The block at the top of the menu: 130 high on a patterned background, the user's avatar, name
// and job title at the start and, at the end, the button that opens the quick settings sheet.
class MenuUserBlock : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBlockHeight = 130;

    explicit MenuUserBlock(QWidget *parent = nullptr);

    QToolButton *settingsButton() const { return m_settings; }

signals:
    void quickSettingsRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The background pattern for the current size, primary colour and direction.
    const QPixmap &pattern();

    QToolButton *m_settings;
    QPixmap m_pattern;
    QColor m_patternColor;
    bool m_patternRtl = false;
};

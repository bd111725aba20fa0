#pragma once

#include <QStringList>
#include <QWidget>

class QPushButton;

// A Material banner at the top of a host widget: a leading icon, a message and one or more text
// actions at the end, on the surface colour raised to its elevation (with a divider under it at
// elevation 0). It stays until one of its actions is pressed; a host shows one banner at a time.
class MaterialBanner : public QWidget
{
    Q_OBJECT

public:
    // Shows a banner at the top of `host`; `icon` is a Material icon name (none when empty).
    static MaterialBanner *showOn(QWidget *host, const QString &text, const QStringList &actions,
                                  qreal elevation = 0, const QString &icon = QString());
    static MaterialBanner *of(const QWidget *host);

    QString text() const { return m_text; }
    QList<QPushButton *> actionButtons() const { return m_actions; }
    qreal elevation() const { return m_elevation; }
    void dismiss();

    static constexpr int kShadowRoom = 8;

signals:
    // The action at `index` was pressed (the banner closes).
    void actionTriggered(int index);
    void dismissed();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MaterialBanner(QWidget *host, const QString &text, const QStringList &actions, qreal elevation,
                   const QString &icon);
    void place();

    QString m_text;
    QList<QPushButton *> m_actions;
    qreal m_elevation;
    bool m_closing = false;
};

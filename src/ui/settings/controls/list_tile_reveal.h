#pragma once

#include "ui/settings/controls/list_tile.h"

#include <QAbstractButton>
#include <QPointer>

class InfoButton;
class SizeReveal;
class TileText;

// A settings row that can reveal a help text under itself. The title carries an info button
// (only when there is help and the row is enabled); the button flips the help open or closed,
// and the help grows in or shrinks away over 200 ms. Tapping the open help closes it. The open
// state lives with the row and starts closed.
class ListTileReveal : public QWidget
{
    Q_OBJECT

public:
    explicit ListTileReveal(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString titleText() const;
    // A text subtitle (empty: none), or any view.
    void setSubtitle(const QString &subtitle);
    QString subtitleText() const;
    void setSubtitleWidget(QWidget *widget);
    void setLeading(QWidget *widget);
    void setTrailing(QWidget *widget);
    // The help text (empty: no help). Help texts end with a line break.
    void setReveal(const QString &reveal);
    QString revealText() const { return m_revealText; }
#ifndef Q_MOC_RUN
    void setContentPadding(std::optional<quillary::EdgePadding> padding);
#endif
    void setDense(std::optional<bool> dense);
    // None: dense.
    void setRevealDense(std::optional<bool> dense);
    void setOnTap(std::function<void()> onTap);

    bool isOpen() const
    {
        return m_open;
    }
    void setOpen(bool open);
    // Whether the help is shown (open, given and enabled).
    bool isRevealShown() const;

    ListTile *tile() const
    {
        return m_tile;
    }
    InfoButton *infoButton() const
    {
        return m_info;
    }
    SizeReveal *revealArea() const
    {
        return m_reveal;
    }

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateReveal(bool animate);
    void nameTrailingControl();

    ListTile *m_tile;
    QWidget *m_titleLine;
    TileText *m_title;
    TileText *m_subtitleText = nullptr;
    InfoButton *m_info;
    SizeReveal *m_reveal;
    ListTile *m_revealTile;
    TileText *m_revealLabel;
    QString m_revealText;
    QPointer<QAbstractButton> m_trailingButton;
    bool m_open = false;
};

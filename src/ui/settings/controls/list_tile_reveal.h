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
// state lives with the row and starts closed. The help's widgets are made when it first opens:
// a page of rows holds no hidden help views.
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
    // The area the help grows in (made on first use).
    SizeReveal *revealArea();

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateReveal(bool animate);
    void nameTrailingControl();
    void buildRevealArea();

    ListTile *m_tile;
    QWidget *m_titleLine;
    TileText *m_title;
    TileText *m_subtitleText = nullptr;
    InfoButton *m_info;
    class QVBoxLayout *m_column;
    SizeReveal *m_reveal = nullptr;
    ListTile *m_revealTile = nullptr;
    TileText *m_revealLabel = nullptr;
    QString m_revealText;
#ifndef Q_MOC_RUN
    std::optional<quillary::EdgePadding> m_padding;
#endif
    bool m_revealDense = true;
    QPointer<QAbstractButton> m_trailingButton;
    bool m_open = false;
};

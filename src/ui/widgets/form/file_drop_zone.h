#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QMimeData;
class WrapLayout;

// A zone that takes files: dropped from the desktop's file manager or chosen in the file picker
// (several at once) when it is clicked or activated with the keyboard. It keeps the chosen
// files' paths in order (the same file twice counts twice) and shows one chip per file with
// its name as plain text. Only local files are taken; remote addresses in a drop are ignored,
// and no file is ever opened or read. While files are dragged over it the dashed border takes
// the primary colour; the highlight ends when they leave or are dropped.
class FileDropZone : public QWidget
{
    Q_OBJECT

public:
    using Picker = std::function<QStringList(QWidget *parent)>;

    explicit FileDropZone(QWidget *parent = nullptr);

    const QStringList &files() const { return m_files; }
    // The names shown on the chips, in order.
    QStringList chipTexts() const;
    bool isDragging() const { return m_dragging; }

    // Appends files by path.
    void addFiles(const QStringList &paths);
    // Opens the picker and appends what it returns.
    void pickFiles();
    // Replaces the platform's file picker (tests).
    void setPicker(Picker picker) { m_picker = std::move(picker); }

    // The local files a drag carries, in the order given.
    static QStringList localFiles(const QMimeData *mime);

signals:
    void filesChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setDragging(bool dragging);

    QStringList m_files;
    bool m_dragging = false;
    Picker m_picker;
    QWidget *m_iconSpot; // where the upload icon is painted
    QWidget *m_chipArea;
    WrapLayout *m_chips;
};

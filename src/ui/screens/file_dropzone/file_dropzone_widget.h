#pragma once

#include <QWidget>

class FileDropZone;
class QPushButton;

// "Dropzone": the drop zone that lists the files picked or dropped, and "Send Files", which
// only reports how many files there are (nothing is read, sent or cleared).
class FileDropzoneWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FileDropzoneWidget(QWidget *parent = nullptr);

    FileDropZone *zone() const { return m_zone; }
    QPushButton *sendButton() const { return m_send; }
    void sendFiles();
    // What "Send Files" reports for `count` files.
    static QString sendMessage(int count);

private:
    FileDropZone *m_zone;
    QPushButton *m_send;
};

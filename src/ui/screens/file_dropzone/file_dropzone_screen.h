#pragma once

#include "ui/screens/common/showcase_screen.h"

class FileDropzoneWidget;

// "File Dropzone": pick or drop files, list them, "send" them.
class FileDropzoneScreen : public ShowcaseScreen
{
    Q_OBJECT

public:
    explicit FileDropzoneScreen(QWidget *parent = nullptr);

    FileDropzoneWidget *dropzone() const { return m_dropzone; }

private:
    FileDropzoneWidget *m_dropzone;
};

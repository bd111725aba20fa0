#pragma once

#include <QWidget>

class ErrorPageContent;

// The "page not found" page, in the interface language.
class Error404Screen : public QWidget
{
    Q_OBJECT

public:
    explicit Error404Screen(QWidget *parent = nullptr);

    ErrorPageContent *content() const { return m_content; }

private:
    ErrorPageContent *m_content;
};

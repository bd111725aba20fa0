/*
 * Declares the server-error screen and the accessor to the error content it builds.
 */
#pragma once

#include <QWidget>

class ErrorPageContent;

// The "internal server error" page.
class Error500Screen : public QWidget
{
    Q_OBJECT

public:
    explicit Error500Screen(QWidget *parent = nullptr);

    ErrorPageContent *content() const { return m_content; }

private:
    ErrorPageContent *m_content;
};

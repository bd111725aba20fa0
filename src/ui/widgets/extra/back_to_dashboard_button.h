#pragma once

#include <QPushButton>

// The raised "Back to Dashboard" button of the extra pages: a home icon before the text, padded
// 24 across and 16 down; it goes back to the page below (normally the dashboard).
class BackToDashboardButton : public QPushButton
{
    Q_OBJECT

public:
    explicit BackToDashboardButton(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
};

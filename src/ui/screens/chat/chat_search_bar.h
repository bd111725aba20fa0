#pragma once

#include <QWidget>

class SearchWidget;

// The search field at the top of the conversation list: the demonstration search field (fixed
// suggestions "item 0" to "item 6", a voice toggle that only flips its icon) with the chat's
// translated hint and voice tooltip. It searches nothing.
class ChatSearchBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPadding = 16;

    explicit ChatSearchBar(QWidget *parent = nullptr);

    SearchWidget *search() const { return m_search; }

private:
    void retranslate();

    SearchWidget *m_search;
};

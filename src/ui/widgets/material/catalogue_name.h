#pragma once

#include <QStringList>

class QWidget;

// Accessible names and descriptions taken from the translation catalogue. The key and its
// arguments are kept on the widget, so the text follows every change of language; naming the
// same widget again (a control whose purpose changes) replaces the key.
namespace CatalogueName {

void setName(QWidget *widget, const QString &key, const QStringList &args = {});
// As setName, with arguments that are catalogue keys themselves (a kind, a language's name).
void setNameWithKeys(QWidget *widget, const QString &key, const QStringList &argumentKeys);
void setDescription(QWidget *widget, const QString &key, const QStringList &args = {});

} // namespace CatalogueName

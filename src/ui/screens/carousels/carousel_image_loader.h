#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;

// Fetches the hero carousel's pictures from the image host in the background, one request per
// file. Pictures that cannot be fetched (no network, host unreachable, not an image) simply stay
// missing: the carousel keeps showing its placeholders and reports nothing. Without network
// support in the build nothing is requested.
class CarouselImageLoader : public QObject
{
    Q_OBJECT

public:
    CarouselImageLoader(const QStringList &fileNames, QObject *parent = nullptr);

    // Where the files are fetched from (tests point it elsewhere); an empty URL fetches nothing.
    static QUrl baseUrl();
    static void setBaseUrl(const QUrl &url);
    static bool networkAvailable();

    // Starts the requests (once).
    void start();
    QImage image(int index) const { return m_images.value(index); }
    // Requests still running.
    int pending() const { return m_pending; }

signals:
    void imageReady(int index);
    // Every request has ended, with or without a picture.
    void finished();

private:
    void accept(int index, const QByteArray &data);

    QStringList m_fileNames;
    QList<QImage> m_images;
    QNetworkAccessManager *m_network = nullptr;
    int m_pending = 0;
    bool m_started = false;
};

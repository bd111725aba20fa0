/*
 * Downloads each listed file relative to one shared base URL and decodes it into the image slot at
 * that file's index. start() runs once and counts one pending request per file. Each reply calls
 * accept(), which fills its slot and emits imageReady. finished follows when the count drops back
 * to zero, or at once when there is nothing to fetch.
 */
#include "ui/screens/carousels/carousel_image_loader.h"

#include <QLoggingCategory>

#ifdef QUILLARY_HAS_NETWORK
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#endif

namespace {

Q_LOGGING_CATEGORY(lcCarouselImages, "quillary.screens.carousels")

// Requests give up after this long; the placeholder just stays.
constexpr int kTransferTimeoutMs = 15000;
// Pictures are kept no wider than this (the hero item is at most 7/8 of a window wide).
constexpr int kMaxImageWidth = 1600;

// A function-local static, so a URL set through setBaseUrl is shared by every loader and is read
// when start() runs.
QUrl &configuredBaseUrl()
{
    static QUrl url(
        QStringLiteral("https://flutter.github.io/assets-for-api-docs/assets/material/"));
    return url;
}

} // namespace

// One null image per file, so image(i) lines up with the file list and stays null until its
// picture arrives.
CarouselImageLoader::CarouselImageLoader(const QStringList &fileNames, QObject *parent)
    : QObject(parent)
    , m_fileNames(fileNames)
    , m_images(fileNames.size())
{ }

QUrl CarouselImageLoader::baseUrl()
{
    return configuredBaseUrl();
}

void CarouselImageLoader::setBaseUrl(const QUrl &url)
{
    configuredBaseUrl() = url;
}

bool CarouselImageLoader::networkAvailable()
{
#ifdef QUILLARY_HAS_NETWORK
    return true;
#else
    return false;
#endif
}

void CarouselImageLoader::start()
{
    if (m_started)
        return;
    m_started = true;
    const QUrl base = baseUrl();
    // Here finished is emitted inside start() itself, so receivers must be connected before
    // start() is called.
    if (!networkAvailable() || base.isEmpty()) {
        emit finished();
        return;
    }
#ifdef QUILLARY_HAS_NETWORK
    m_network = new QNetworkAccessManager(this);
    for (int i = 0; i < m_fileNames.size(); ++i) {
        QNetworkRequest request(base.resolved(QUrl(m_fileNames[i])));
        request.setTransferTimeout(kTransferTimeoutMs);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = m_network->get(request);
        // Replies finish later from the event loop, so the count reaches its full size before any
        // reply decrements it.
        ++m_pending;
        connect(reply, &QNetworkReply::finished, this, [this, reply, i] {
            // deleteLater rather than delete, because the reply is still emitting the signal that
            // runs this lambda.
            reply->deleteLater();
            if (reply->error() == QNetworkReply::NoError)
                accept(i, reply->readAll());
            else
                qCDebug(lcCarouselImages) << "Picture not fetched:" << reply->errorString();
            if (--m_pending == 0)
                emit finished();
        });
    }
    // An empty file list leaves the count at zero, so finished still fires.
    if (m_pending == 0)
        emit finished();
#endif
}

void CarouselImageLoader::accept(int index, const QByteArray &data)
{
    QImage image = QImage::fromData(data);
    if (image.isNull()) {
        qCDebug(lcCarouselImages) << "Not a picture:" << m_fileNames.value(index);
        return;
    }
    // Wider pictures are scaled down keeping their aspect ratio: 3200×2000 becomes 1600×1000.
    if (image.width() > kMaxImageWidth)
        image = image.scaledToWidth(kMaxImageWidth, Qt::SmoothTransformation);
    m_images[index] = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    emit imageReady(index);
}

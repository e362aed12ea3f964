/*
 * Sends GET and form requests through one shared Qt network manager and turns each reply into a
 * future. The finished signal reads the answer and completes the future; an overlong download or a
 * time-out aborts the reply, which makes Qt emit finished too, so these failures take the same
 * path. The count of requests in flight tells let_requests_progress when Qt needs time for its
 * events.
 */
#include "engine/http.h"

#include "engine/detail/frame_loop.h"
#include "engine/detail/node.h"
#include "engine/device.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>

namespace engine {

namespace {

// The answers that the game expects are a few bytes long.
constexpr qint64 longest_answer = 1 << 20;

struct client {
    int requests_in_flight = 0;
    std::unique_ptr<QNetworkAccessManager> manager;
};

http::response read_response(QNetworkReply& reply)
{
    http::response answer;
    answer.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Integer division keeps the hundreds: 204 / 100 is 2 and passes, 304 / 100 is 3 and fails. A
    // reply that never got a status converts to 0 and fails as well.
    answer.ok = reply.error() == QNetworkReply::NoError && answer.status / 100 == 2;
    // Aborting closes the reply, and a closed device cannot be read; the body then stays empty.
    if (reply.isOpen())
        answer.body = reply.readAll().toStdString();
    if (!answer.ok)
        answer.error = reply.errorString().toStdString();
    return answer;
}

future<http::response> send(std::string const& address, std::string const* form, double timeout_seconds)
{
    future<http::response> result;
    QUrl const url(detail::to_qt(address));
    bool const is_usable = url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
    if (!is_usable || !device::is_network_reachable()) {
        result.complete_later({.error = is_usable ? "the network is not reachable" : "no usable address"});
        return result;
    }

    auto& sender = process_wide<client>();
    if (!sender.manager)
        sender.manager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    if (form)
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    auto* reply = form ? sender.manager->post(request, QByteArray::fromStdString(*form)) : sender.manager->get(request);

    ++sender.requests_in_flight;
    // The captured copy of the future shares its state, so the answer has somewhere to go even if
    // the caller dropped its own. The reply is still emitting here, hence deleteLater and not
    // delete.
    QObject::connect(reply, &QNetworkReply::finished, reply, [&sender, reply, result] {
        --sender.requests_in_flight;
        result.complete_later(read_response(*reply));
        reply->deleteLater();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > longest_answer)
            reply->abort();
    });
    // A posted action cannot be withdrawn, so this runs even after the answer came. The QPointer
    // reads null once the reply has been deleted.
    auto const give_up = [reply = QPointer(reply)] {
        if (reply && reply->isRunning())
            reply->abort();
    };
    post(give_up, timeout_seconds);
    return result;
}

} // namespace

future<http::response> http::get(std::string const& url, double timeout_seconds)
{
    return send(url, nullptr, timeout_seconds);
}

future<http::response> http::post_form(std::string const& url, std::string const& form, double timeout_seconds)
{
    return send(url, &form, timeout_seconds);
}

std::string http::percent_encode(std::string_view text)
{
    return QByteArray(text.data(), std::ssize(text)).toPercentEncoding().toStdString();
}

void detail::let_requests_progress()
{
    // Stepped frames take no real time, and would reach a time-out before even a local server had answered.
    if (process_wide<client>().requests_in_flight > 0) {
        // Lets real time pass, 2 ms a call, but only while an answer is awaited.
        QThread::msleep(2);
        QCoreApplication::processEvents();
    }
}

} // namespace engine

/*
 * Serves HTTP on loopback from one background thread, one client after another. A test sets the
 * answer and reads the recorded request lines from its own thread, so a mutex guards both. The
 * destructor stops the accept loop, then joins the thread.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <fmt/core.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

http_server::http_server()
    : m_socket(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at zero, so bind picks a free one and getsockname writes it back into the
    // address.
    if (bind(m_socket, generic, size) || listen(m_socket, SOMAXCONN) || getsockname(m_socket, generic, &size))
        throw std::system_error(errno, std::generic_category(), "listening on loopback");
    m_port = ntohs(address.sin_port);

    m_thread = std::thread([this] {
        for (int client = 0; (client = accept(m_socket, nullptr, nullptr)) >= 0; close(client))
            serve(client);
    });
}

http_server::~http_server()
{
    // Shutting the socket down makes the waiting accept fail, which ends the loop. Closing waits
    // for the join, so the thread never uses a closed descriptor.
    shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    close(m_socket);
}

std::string http_server::url(std::string const& path) const
{
    return fmt::format("http://127.0.0.1:{}{}", m_port, path);
}

void http_server::answer(int status, std::string body)
{
    std::scoped_lock const lock(m_mutex);
    m_status = status;
    m_body = std::move(body);
}

std::vector<std::string> http_server::requests() const
{
    std::scoped_lock const lock(m_mutex);
    return m_requests;
}

void http_server::serve(int client)
{
    // A client that connects and says nothing must not keep the server from ending.
    timeval const patience{.tv_sec = 5};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    std::string request;
    // The header may arrive in pieces, so reading goes on until its blank line. A body is not
    // waited for.
    for (std::array<char, 1024> buffer{}; request.find("\r\n\r\n") == std::string::npos;) {
        auto const count = recv(client, buffer.data(), buffer.size(), 0);
        if (count <= 0)
            return;
        request.append(buffer.data(), static_cast<std::size_t>(count));
    }

    std::scoped_lock const lock(m_mutex);
    // The request is recorded before the response is sent, so a client that has its answer finds
    // its line in requests().
    m_requests.push_back(request.substr(0, request.find('\r')));
    auto const response = fmt::format(
        "HTTP/1.1 {} Answer\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", m_status, m_body.size(), m_body);
    // MSG_NOSIGNAL keeps a client that has already left from ending the test process with SIGPIPE.
    send(client, response.data(), response.size(), MSG_NOSIGNAL);
}

#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A real HTTP server on the loopback interface that gives every request the answer that was set last.
class http_server {
public:
    http_server();
    ~http_server();

    std::string url(std::string const& path) const;
    void answer(int status, std::string body);
    // The first line of every request so far, such as "GET /rate HTTP/1.1".
    std::vector<std::string> requests() const;

private:
    void serve(int client);

    int m_socket;
    int m_port = 0;
    mutable std::mutex m_mutex;
    int m_status = 200;
    std::string m_body;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

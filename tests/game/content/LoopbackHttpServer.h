/*
 * Gives HTTP client code a real socket to talk to inside a test. The constructor binds and listens
 * before it starts the thread, so a client can connect as soon as the object exists. Serve then
 * takes a connection, reads the request head, notes the path, answers and closes. The bodies do
 * not change after construction and are read without a lock; the list of requests is shared
 * between threads and guarded by the mutex.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A tiny HTTP/1.0 server on 127.0.0.1 and an ephemeral port, serving fixed bodies by path (404
/// otherwise), one connection at a time, on its own thread until destroyed.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::map<std::string, std::string> bodies) : bodies_(std::move(bodies)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, which getsockname reads back below.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        // Started in the constructor body, when the members declared after thread_ (the mutex and
        // the request list) already exist.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        // Set before the shutdown that wakes the blocked accept, so that Serve finds the flag up
        // when accept fails and returns.
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        // Joined before the close, so the thread no longer uses the descriptor when its number
        // becomes free for reuse.
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// 0 when the server could not start.
    int port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    /// The paths asked for, in order.
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) {
                if (stopping_) return;
                continue;
            }
            std::string request;
            char buffer[1024];
            // The head may arrive in pieces, so it is read up to the blank line; a closed
            // connection or an error ends the reading early.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            // "GET /a HTTP/1.0" has its first space at 3, so the path starts at 4 and runs for 2
            // characters to the next space.
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            {
                // Noted before the answer goes out, so a client that has its reply will find its
                // path in Requests.
                std::lock_guard lock(mutex_);
                requests_.push_back(path);
            }
            const auto it = bodies_.find(path);
            const std::string body = it != bodies_.end() ? it->second : "not here";
            const std::string response =
                std::string(it != bodies_.end() ? "HTTP/1.0 200 OK" : "HTTP/1.0 404 Not Found") +
                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            size_t sent = 0;
            // send may take only part of the data. MSG_NOSIGNAL turns a client that has hung up
            // into an error instead of a signal that would end the test process.
            while (sent < response.size()) {
                const ssize_t put =
                    ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
                if (put <= 0) break;
                sent += static_cast<size_t>(put);
            }
            ::close(client);
        }
    }

    std::map<std::string, std::string> bodies_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

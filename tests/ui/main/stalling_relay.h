#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

// Stands between the program and a scheduler, passing every byte both ways, and calls `stall`
// (which stops the scheduler) at one chosen point of one chosen request: before it, halfway
// through its body or once its body has gone over. Requests are counted over all connections
// from 0, in the order they start.
class StallingRelay {
 public:
  enum class Point { Before, HalfwayThroughBody, AfterBody };

  // If binding, listening or making the pipe fails, no thread starts and `Listening()` stays
  // false.
  StallingRelay(const QString& path, const QString& upstream, int request, Point point,
                std::function<void()> stall)
      : upstream_(upstream.toUtf8()), request_(request), point_(point), stall_(std::move(stall)) {
    path_ = path.toUtf8();
    const sockaddr_un address = Address(path_);
    // A socket file left at this path would make `bind` fail.
    unlink(path_.constData());
    listening_ = socket(AF_UNIX, SOCK_STREAM, 0);
    if (bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening_, 8) != 0) {
      return;
    }
    // `poll` waits without a time limit, so the destructor needs this pipe to wake the thread.
    if (pipe(wake_) != 0) return;
    thread_ = std::thread([this] { Run(); });
  }
  ~StallingRelay() {
    if (thread_.joinable()) {
      const char stop = 0;
      if (write(wake_[1], &stop, 1) != 1) std::terminate();
      // The thread uses the pairs and descriptors until it ends, so they are closed only after the
      // join.
      thread_.join();
    }
    for (const Pair& pair : pairs_) {
      close(pair.client);
      close(pair.server);
    }
    close(listening_);
    unlink(path_.constData());
    close(wake_[0]);
    close(wake_[1]);
  }
  StallingRelay(const StallingRelay&) = delete;
  StallingRelay& operator=(const StallingRelay&) = delete;

  bool Listening() const { return thread_.joinable(); }
  bool Stalled() const { return stalled_; }
  // Requests that started after the one the scheduler stalled in.
  int RequestsAfterStall() const { return stalled_ ? requests_ - request_ - 1 : 0; }

 private:
  struct Pair {
    int client;
    int server;
    QByteArray header;  // of the request being read
    qsizetype bodyLeft = 0;
    qsizetype bodyLength = 0;
    int index = -1;
  };

  static sockaddr_un Address(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    return address;
  }

  // False once the peer went away, which is no reason to end the test process.
  static bool Send(int to, const char* data, qsizetype size) {
    while (size > 0) {
      const ssize_t sent = send(to, data, size_t(size), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      data += sent;
      size -= sent;
    }
    return true;
  }

  // Sets the flag before calling out, so `Stalled()` is already true while `stall_` runs, and the
  // callback runs at most once.
  void Stall(const Pair& pair, Point point) {
    if (pair.index != request_ || point != point_ || stalled_) return;
    stalled_ = true;
    stall_();
  }

  // Passes bytes from the program on, stalling at the chosen point; false once the scheduler
  // is gone, so that the relay goes too and leaves the rest unread, as the scheduler would.
  bool FromClient(Pair& pair, const char* data, qsizetype size) {
    while (size > 0) {
      if (pair.bodyLeft == 0) {
        // A request's header, byte by byte until its blank line.
        if (pair.header.isEmpty()) {
          pair.index = requests_++;
          Stall(pair, Point::Before);
        }
        pair.header.append(*data);
        if (!Send(pair.server, data, 1)) return false;
        ++data;
        --size;
        if (!pair.header.endsWith("\r\n\r\n")) continue;
        const qsizetype at = pair.header.toLower().indexOf("content-length:");
        pair.bodyLength =
            at < 0 ? 0 : pair.header.mid(at + 15).split('\r').first().trimmed().toLongLong();
        pair.bodyLeft = pair.bodyLength;
        pair.header.clear();
        continue;
      }
      const qsizetype half = pair.bodyLength / 2;
      const qsizetype sent = pair.bodyLength - pair.bodyLeft;
      qsizetype piece = std::min(size, pair.bodyLeft);
      if (sent < half) piece = std::min(piece, half - sent);
      if (!Send(pair.server, data, piece)) return false;
      data += piece;
      size -= piece;
      pair.bodyLeft -= piece;
      if (pair.bodyLength - pair.bodyLeft == half) Stall(pair, Point::HalfwayThroughBody);
      if (pair.bodyLeft == 0) Stall(pair, Point::AfterBody);
    }
    return true;
  }

  void Run() {
    // Small reads, so that when the scheduler goes, bytes of a document are still unread.
    char buffer[4096];
    for (;;) {
      std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {listening_, POLLIN, 0}};
      for (const Pair& pair : pairs_) {
        watched.push_back({pair.client, POLLIN, 0});
        watched.push_back({pair.server, POLLIN, 0});
      }
      if (poll(watched.data(), watched.size(), -1) < 0) return;
      if (watched[0].revents) return;
      if (watched[1].revents & POLLIN) {
        const int client = accept(listening_, nullptr, nullptr);
        const int server = socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = Address(upstream_);
        if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
          pairs_.push_back({client, server, {}});
        } else {
          close(client);
          close(server);
        }
        continue;
      }
      for (std::size_t i = 0; i < pairs_.size(); ++i) {
        Pair& pair = pairs_[i];
        const bool fromClient = watched[2 + 2 * i].revents != 0;
        const bool fromServer = watched[3 + 2 * i].revents != 0;
        ssize_t got = 1;
        if (fromClient && (got = read(pair.client, buffer, sizeof buffer)) > 0 &&
            !FromClient(pair, buffer, got)) {
          got = 0;
        }
        if (got > 0 && fromServer && (got = read(pair.server, buffer, sizeof buffer)) > 0)
          Send(pair.client, buffer, got);
        if (got <= 0) {
          close(pair.client);
          close(pair.server);
          pairs_.erase(pairs_.begin() + qsizetype(i));
          break;
        }
      }
    }
  }

  QByteArray path_;
  const QByteArray upstream_;
  const int request_;
  const Point point_;
  const std::function<void()> stall_;
  int listening_ = -1;
  int wake_[2] = {-1, -1};
  std::vector<Pair> pairs_;
  std::atomic<int> requests_ = 0;
  std::atomic<bool> stalled_ = false;
  std::thread thread_;
};

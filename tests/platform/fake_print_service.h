#pragma once

#include <cups/cups.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

// A print service of the test's own on a local socket. It answers the printer look-ups as a
// scheduler with one idle queue "Fake" would and takes print jobs, except for one chosen
// question (counted from 0 over all connections), which it spoils in the chosen way.
class FakePrintService {
 public:
  enum class Spoil {
    Nothing,
    NotHttp,       // answers with text that is no HTTP at all
    NotIpp,        // answers HTTP 200 with a body that is no IPP answer
    Close,         // closes the connection once the question has come in
    CloseHalfway,  // closes halfway through the question's body, as a killed service would
    Trickle,       // starts an answer and then sends one byte every 50 ms, for a minute
    Silence,       // takes the question and never answers
  };

  FakePrintService(const QByteArray& path, int question, Spoil spoil)
      : path_(path), question_(question), spoil_(spoil) {
    const sockaddr_un address = Address();
    if (listening_ < 0 || pipe(wake_) != 0 ||
        bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening_, 8) != 0) {
      return;
    }
    thread_ = std::thread([this] { Run(); });
  }
  ~FakePrintService() {
    if (thread_.joinable()) {
      stopping_ = true;
      const char stop = 0;
      if (write(wake_[1], &stop, 1) != 1) std::terminate();
      thread_.join();
    }
    close(listening_);
    close(wake_[0]);
    close(wake_[1]);
    unlink(path_.constData());
  }
  FakePrintService(const FakePrintService&) = delete;
  FakePrintService& operator=(const FakePrintService&) = delete;

  bool Listening() const { return thread_.joinable(); }
  // Print jobs that came in whole: the ones the service holds and could print.
  int JobsHeld() const { return jobsHeld_; }
  int Questions() const { return questions_; }

 private:
  sockaddr_un Address() const {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.constData(), sizeof address.sun_path - 1);
    return address;
  }

  // Waits for `client` to have bytes; false when the test ends or the client went away.
  bool Readable(int client, int milliseconds = -1) const {
    pollfd watched[2] = {{wake_[0], POLLIN, 0}, {client, POLLIN, 0}};
    if (poll(watched, 2, milliseconds) < 0 || watched[0].revents) return false;
    return milliseconds < 0 || watched[1].revents;
  }

  // Reads at most `most` bytes, so that what is not read stays unread.
  bool ReadSome(int client, QByteArray& into, qsizetype most = 65536) const {
    if (!Readable(client)) return false;
    char buffer[65536];
    const ssize_t got = read(client, buffer, size_t(std::min<qsizetype>(most, sizeof buffer)));
    if (got <= 0) return false;
    into.append(buffer, got);
    return true;
  }

  static bool Send(int client, const QByteArray& bytes) {
    return send(client, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
  }

  static QByteArray Http(const QByteArray& body, const QByteArray& type) {
    return "HTTP/1.1 200 OK\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
  }

  static ssize_t Take(void* context, ipp_uchar_t* buffer, size_t bytes) {
    auto& source = *static_cast<QByteArray*>(context);
    const qsizetype taken = std::min(qsizetype(bytes), source.size());
    std::memcpy(buffer, source.constData(), size_t(taken));
    source.remove(0, taken);
    return taken;
  }
  static ssize_t Put(void* context, ipp_uchar_t* buffer, size_t bytes) {
    static_cast<QByteArray*>(context)->append(reinterpret_cast<const char*>(buffer),
                                              qsizetype(bytes));
    return ssize_t(bytes);
  }

  // The answer a scheduler with one idle, accepting queue gives.
  static QByteArray Answer(QByteArray body) {
    ipp_t* request = ippNew();
    ippReadIO(&body, &Take, 1, nullptr, request);
    ipp_t* response = ippNewResponse(request);
    if (ippGetOperation(request) == IPP_OP_PRINT_JOB) {
      ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", 1);
    } else {
      ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "Fake");
      ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
                   "ipp://localhost/printers/Fake");
      ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
      ippAddBoolean(response, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
      ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr,
                   "iso_a4_210x297mm");
    }
    QByteArray encoded;
    ippWriteIO(&encoded, &Put, 1, nullptr, response);
    ippDelete(response);
    ippDelete(request);
    return Http(encoded, "application/ipp");
  }

  // One connection, question by question, until the client or this service ends it.
  void Serve(int client) {
    QByteArray received;
    for (;;) {
      qsizetype headerEnd;
      // Byte by byte, so that the body is left unread.
      while ((headerEnd = received.indexOf("\r\n\r\n")) < 0) {
        if (!ReadSome(client, received, 1)) return;
      }
      const QByteArray header = received.left(headerEnd).toLower();
      received.remove(0, headerEnd + 4);
      const qsizetype at = header.indexOf("content-length:");
      const qsizetype length =
          at < 0 ? 0 : header.mid(at + 15).split('\r').first().trimmed().toLongLong();
      const bool spoiled = questions_++ == question_;
      if (header.contains("expect: 100-continue") &&
          !Send(client, "HTTP/1.1 100 Continue\r\n\r\n")) {
        return;
      }
      const qsizetype needed = spoiled && spoil_ == Spoil::CloseHalfway ? length / 2 : length;
      while (received.size() < needed) {
        if (!ReadSome(client, received, needed - received.size())) return;
      }
      if (spoiled && spoil_ == Spoil::CloseHalfway) return;
      const QByteArray body = received.left(length);
      received.remove(0, length);
      if (body.size() > 3 && body[2] == 0 && body[3] == char(IPP_OP_PRINT_JOB)) ++jobsHeld_;
      if (!spoiled || spoil_ == Spoil::Nothing) {
        if (!Send(client, Answer(body))) return;
        continue;
      }
      switch (spoil_) {
        case Spoil::NotHttp:
          Send(client, "220 mail.example.com ESMTP ready\r\n");
          return;
        case Spoil::NotIpp:
          Send(client, Http("<html>Welcome</html>", "text/html"));
          return;
        case Spoil::Trickle:
          Send(client, "HTTP/1.1 200 OK\r\nX-Padding: ");
          for (int i = 0; i < 1200 && !stopping_ && !Readable(client, 50); ++i) {
            if (!Send(client, "a")) return;
          }
          return;
        case Spoil::Silence:
          while (ReadSome(client, received)) {
          }
          return;
        default:
          return;
      }
    }
  }

  void Run() {
    for (;;) {
      pollfd watched[2] = {{wake_[0], POLLIN, 0}, {listening_, POLLIN, 0}};
      if (poll(watched, 2, -1) < 0 || watched[0].revents) return;
      const int client = accept(listening_, nullptr, nullptr);
      if (client < 0) continue;
      Serve(client);
      close(client);
    }
  }

  const QByteArray path_;
  const int question_;
  const Spoil spoil_;
  int listening_ = socket(AF_UNIX, SOCK_STREAM, 0);
  int wake_[2] = {-1, -1};
  std::atomic<bool> stopping_ = false;
  std::atomic<int> jobsHeld_ = 0;
  std::atomic<int> questions_ = 0;
  std::thread thread_;
};

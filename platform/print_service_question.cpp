/*
 * Puts one IPP request, with any document behind it, to the CUPS server as an HTTP POST over a
 * socket of its own, and reads the answer. One deadline covers both the connecting and the whole
 * exchange. Connect tries the server's addresses in turn; then one loop sends and receives side by
 * side, and HttpAnswer parses everything received so far again after each turn until the answer is
 * whole or unusable. Problems come back as a failure in the result, together with handedOver,
 * which tells whether the whole question went over.
 */
#include "platform/print_service_question.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include "platform/print_messages.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Failure = PrintServiceAnswer::Failure;

// Far more than any answer the program asks for; a service that sends more talks nonsense.
constexpr qsizetype kLongestAnswer = 1 << 20;

// The default for handedOver suits failures that come before the first byte is sent.
PrintServiceAnswer Failed(Failure failure, const QString& detail, bool handedOver = false) {
  PrintServiceAnswer answer;
  answer.failure = failure;
  answer.detail = detail;
  answer.handedOver = handedOver;
  return answer;
}

QString ErrnoText(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// Waits until `fd` is ready for `events` or the deadline passes; the events that came, 0 for
// none.
short WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    // Rounded up, so a remainder of 0.4 ms waits 1 ms instead of spinning on a zero timeout. It is
    // worked out afresh after each interrupted poll, so signals do not extend the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return 0;
    pollfd watched{fd, events, 0};
    const int ready = poll(&watched, 1, int(std::min<qint64>(left.count(), INT_MAX)));
    if (ready > 0) return watched.revents;
    if (ready < 0 && errno != EINTR) return POLLERR;
  }
}

// A closed descriptor on every way out.
class Socket {
 public:
  Socket() = default;
  ~Socket() {
    if (fd >= 0) close(fd);
  }
  // A copy would close the same descriptor twice.
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd = -1;
};

// Connects to the first address of the print service that takes the connection in time;
// empty when one did, otherwise why none did.
QString Connect(Socket& connection, Clock::time_point deadline, bool& timedOut) {
  const char* server = cupsServer();
  const QByteArray port = QByteArray::number(ippPort());
  http_addrlist_t* addresses = httpAddrGetList(server, AF_UNSPEC, port.constData());
  if (!addresses) return PrintServiceNotFoundDetail(QString::fromUtf8(server));
  QString why;
  for (http_addrlist_t* address = addresses; address; address = address->next) {
    Socket attempt;
    attempt.fd = socket(httpAddrFamily(&address->addr), SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (attempt.fd < 0 || fcntl(attempt.fd, F_SETFL, O_NONBLOCK) != 0) {
      why = ErrnoText(errno);
      continue;
    }
    int error = 0;
    if (connect(attempt.fd, &address->addr.addr, socklen_t(httpAddrLength(&address->addr))) != 0) {
      error = errno;
      if (error == EINPROGRESS) {
        // A non-blocking connect finishes in the background: the socket turns writable when the
        // outcome is known, and SO_ERROR then tells whether it succeeded.
        if (!WaitFor(attempt.fd, POLLOUT, deadline)) {
          timedOut = true;
          // The deadline is shared by all addresses, so none is left for the next one.
          break;
        }
        socklen_t size = sizeof error;
        getsockopt(attempt.fd, SOL_SOCKET, SO_ERROR, &error, &size);
      }
    }
    if (error == 0) {
      // The attempt takes the caller's -1 in exchange, so its destructor leaves the connected
      // socket open.
      std::swap(connection.fd, attempt.fd);
      // Drops the reason left by an earlier address, as the caller takes any text for a failure.
      why.clear();
      break;
    }
    why = ErrnoText(error);
  }
  httpAddrFreeList(addresses);
  return why;
}

ssize_t Append(void* context, ipp_uchar_t* buffer, size_t bytes) {
  static_cast<QByteArray*>(context)->append(reinterpret_cast<const char*>(buffer),
                                            qsizetype(bytes));
  return ssize_t(bytes);
}

// Read position for Take. It only refers to the bytes, which must outlive it.
struct Reading {
  const QByteArray& bytes;
  qsizetype at = 0;
};

ssize_t Take(void* context, ipp_uchar_t* buffer, size_t bytes) {
  auto& source = *static_cast<Reading*>(context);
  // Near the end it hands over less than was asked: of 10 bytes, requests for 8 get 8, then 2,
  // then 0.
  const qsizetype taken = std::min(qsizetype(bytes), source.bytes.size() - source.at);
  std::memcpy(buffer, source.bytes.constData() + source.at, size_t(taken));
  source.at += taken;
  return taken;
}

// An HTTP answer as far as it came in.
class HttpAnswer {
 public:
  enum class State { Incomplete, Whole, Nonsense };

  // Takes what came so far; `ended` once the service closed its side.
  State Parse(const QByteArray& received, bool ended) {
    qsizetype headerEnd = -1;
    qsizetype start = 0;
    // Interim answers (100 Continue) come before the real one.
    for (;;) {
      // Tested this way round so that a beginning still on its way, such as "HTT" or nothing at
      // all, also passes.
      if (!QByteArray("HTTP/1.").startsWith(received.mid(start, 7))) return State::Nonsense;
      headerEnd = received.indexOf("\r\n\r\n", start);
      if (headerEnd < 0) return ended ? State::Nonsense : State::Incomplete;
      const QList<QByteArray> words = received.mid(start, 16).split(' ');
      bool number = false;
      status = words.value(1).toInt(&number);
      if (!number) return State::Nonsense;
      if (status >= 200) break;
      // Goes on behind the blank line that ends the interim answer.
      start = headerEnd + 4;
    }
    // Lower case throughout, so the names passed to field must be lower case too. The carriage
    // return left on each line goes with trimmed.
    const QByteArray header = received.mid(start, headerEnd - start).toLower();
    const qsizetype bodyStart = headerEnd + 4;
    const auto field = [&header](const QByteArray& name) -> std::optional<QByteArray> {
      for (const QByteArray& line : header.split('\n')) {
        if (line.startsWith(name + ":")) return line.mid(name.size() + 1).trimmed();
      }
      return std::nullopt;
    };
    // Comes before the length, since chunked encoding overrides Content-Length in HTTP.
    if (field("transfer-encoding").value_or("").contains("chunked"))
      return Unchunk(received, bodyStart, ended);
    if (const auto length = field("content-length")) {
      bool number = false;
      const qsizetype size = length->toLongLong(&number);
      if (!number || size < 0) return State::Nonsense;
      if (received.size() - bodyStart < size) return ended ? State::Nonsense : State::Incomplete;
      body = received.mid(bodyStart, size);
      return State::Whole;
    }
    // With neither chunks nor a length, only the closing of the connection marks the end of the
    // body.
    if (!ended) return State::Incomplete;
    body = received.mid(bodyStart);
    return State::Whole;
  }

  // May hold an interim number such as 100 until Parse returns Whole.
  int status = 0;
  QByteArray body;

 private:
  State Unchunk(const QByteArray& received, qsizetype at, bool ended) {
    const State short_ = ended ? State::Nonsense : State::Incomplete;
    // Each call starts again from the first chunk, so what an earlier call collected would
    // otherwise appear twice.
    body.clear();
    for (;;) {
      const qsizetype lineEnd = received.indexOf("\r\n", at);
      if (lineEnd < 0) return short_;
      bool number = false;
      const qsizetype size =
          received.mid(at, lineEnd - at).split(';').first().trimmed().toLongLong(&number, 16);
      if (!number || size < 0) return State::Nonsense;
      // For "5\r\nhello\r\n0\r\n\r\n" the data starts at 3, the next size line at 3 + 5 + 2 = 10,
      // and the size 0 there ends the body. Sizes are hexadecimal.
      at = lineEnd + 2;
      if (size == 0) return State::Whole;
      if (received.size() < at + size + 2) return short_;
      body.append(received.mid(at, size));
      at += size + 2;
    }
  }
};

}  // namespace

PrintServiceAnswer AskPrintService(ipp_t* request, const QByteArray& resource,
                                   const QByteArray& document, Clock::time_point deadline) {
  Socket connection;
  // Kept apart from the text, which can be empty on a timeout too.
  bool timedOut = false;
  if (const QString why = Connect(connection, deadline, timedOut); timedOut || !why.isEmpty())
    return Failed(timedOut ? Failure::NoAnswer : Failure::Unreachable, why);

  QByteArray encoded;
  if (ippWriteIO(&encoded, &Append, 1, nullptr, request) != IPP_STATE_DATA)
    return Failed(Failure::NotUnderstood, {});
  // A server name starting with a slash is the path of a local socket, which cannot serve as a
  // Host.
  const QByteArray host = *cupsServer() == '/' ? QByteArray("localhost") : QByteArray(cupsServer());
  const QByteArray question =
      "POST " + resource + " HTTP/1.1\r\nHost: " + host + ":" + QByteArray::number(ippPort()) +
      "\r\nContent-Type: application/ipp\r\nContent-Length: " +
      QByteArray::number(encoded.size() + document.size()) + "\r\n\r\n" + encoded;

  // A service may answer before it has taken everything (a job too large for it), so what
  // comes back is read while the question still goes over.
  QByteArray received;
  bool ended = false;
  bool closedEarly = false;
  bool dropped = false;
  HttpAnswer http;
  HttpAnswer::State state = HttpAnswer::State::Incomplete;
  qsizetype sent = 0;
  const qsizetype total = question.size() + document.size();
  while (state == HttpAnswer::State::Incomplete) {
    // Writability is asked for only while something remains to be sent; an idle socket is nearly
    // always writable, and poll would return at once over and over.
    const bool sending = sent < total && !closedEarly;
    const short ready = WaitFor(connection.fd, short(POLLIN | (sending ? POLLOUT : 0)), deadline);
    if (!ready) {
      return Failed(Failure::NoAnswer, {}, sent == total);
    }
    if (sending && (ready & POLLOUT)) {
      // `sent` counts through both buffers: with a question of 300 bytes and a document of 1000,
      // 450 sent means going on at byte 150 of the document with 850 to go.
      const bool inQuestion = sent < question.size();
      const char* from = inQuestion ? question.constData() + sent
                                    : document.constData() + (sent - question.size());
      const qsizetype piece = inQuestion ? question.size() - sent : total - sent;
      // Without MSG_NOSIGNAL, writing to a connection the service has closed would raise SIGPIPE
      // and by default end the program.
      const ssize_t wrote = send(connection.fd, from, size_t(piece), MSG_NOSIGNAL);
      if (wrote > 0) {
        sent += wrote;
      } else if (wrote < 0 && errno != EAGAIN && errno != EINTR) {
        // The service went away, or answered and closed: whatever it said is still read.
        closedEarly = true;
      }
    }
    // A hang-up or an error is also followed by recv, which yields any bytes still waiting before
    // it reports the end.
    if (ready & (POLLIN | POLLHUP | POLLERR)) {
      char buffer[16384];
      const ssize_t got = recv(connection.fd, buffer, sizeof buffer, 0);
      if (got > 0) {
        received.append(buffer, got);
      } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
        ended = true;
        // A service that closes with bytes of ours unread resets the connection: it did not
        // take the whole question, however much of it had left the program.
        dropped = got < 0 && errno == ECONNRESET;
      }
      if (received.size() > kLongestAnswer)
        return Failed(Failure::NotUnderstood, AnswerNotUnderstoodDetail(), sent == total);
    }
    if (!received.isEmpty() || ended) state = http.Parse(received, ended);
    if (state == HttpAnswer::State::Incomplete && ended) state = HttpAnswer::State::Nonsense;
  }

  const bool handedOver = sent == total && !dropped;
  if (state == HttpAnswer::State::Nonsense) {
    if (received.isEmpty()) {
      return Failed(Failure::Closed,
                    handedOver ? PrintServiceClosedDetail() : PrintServiceClosedEarlyDetail(),
                    handedOver);
    }
    return Failed(Failure::NotUnderstood, AnswerNotUnderstoodDetail(), handedOver);
  }
  PrintServiceAnswer answer;
  answer.handedOver = handedOver;
  answer.httpStatus = http.status;
  // Any other status, such as 413, goes back as a number without an IPP message, so callers must
  // check httpStatus before using ipp.
  if (http.status != HTTP_STATUS_OK) return answer;
  IppPointer ipp(ippNew(), &ippDelete);
  Reading reading{http.body};
  if (ippReadIO(&reading, &Take, 1, nullptr, ipp.get()) != IPP_STATE_DATA)
    return Failed(Failure::NotUnderstood, AnswerNotUnderstoodDetail(), handedOver);
  answer.ipp = std::move(ipp);
  return answer;
}

}  // namespace platform

/*
 * Serves HTTP, or HTTPS when given a TLS context, with one epoll loop that owns the sockets and a
 * pool of workers that run the routes. The loop reads a request whole and queues it as a job; a
 * worker answers it in memory and posts a note, and the loop writes the answer out. Other threads
 * reach a connection only through such notes, which wake the loop by an eventfd. A route may hold
 * its request, freeing the worker until a key is woken or a time passes. listen() must succeed
 * before run(), which returns after stop().
 */
#include "servers/common/http_front.h"

#include "platform/core/log.h"
#include "servers/common/held_request.h"
#include "servers/common/socket_stream.h"
#include "servers/common/tls_context.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <thread>
#include <unordered_map>
#include <vector>

namespace srv {

namespace {

plat::microseconds steady_now() {
    // One clock serves all threads, so times taken by the loop and by the routes can be compared.
    static const plat::steady_clock clock;
    return clock.now();
}

// The request a worker's route is answering, for hold_request() and its kin.
struct request_context {
    http_front* front = nullptr;
    std::uint64_t connection = 0;
    plat::microseconds arrival = 0;
    bool resumed = false;
    bool held = false;
    plat::microseconds until = 0;
};

// Each worker sees only the request it is answering. Null means that no route is running on this
// thread.
thread_local request_context* current_request = nullptr;

// One whole request for the routes to read, and their answer.
class buffered_exchange final : public httplib::Stream {
public:
    buffered_exchange(const std::string& request, const std::string& address, int port)
        : request_(request), address_(address), port_(port) {}

    bool is_readable() const override { return read_at_ < request_.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override {
        // At the end of the request n is 0, which reads as the end of the stream; nothing here
        // ever waits for the network.
        const std::size_t n = std::min(size, request_.size() - read_at_);
        std::memcpy(ptr, request_.data() + read_at_, n);
        read_at_ += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        answer_.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = address_;
        port = port_;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return INVALID_SOCKET; }
    std::string take_answer() { return std::move(answer_); }

private:
    // A reference, not a copy: the job in work() must outlive the exchange.
    const std::string& request_;
    std::string address_;
    int port_;
    std::size_t read_at_ = 0;
    std::string answer_;
};

// The statuses the front answers itself.
std::string_view reason_of(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 408: return "Request Timeout";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        default: return "Error";
    }
}

std::string status_line(int status) {
    return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason_of(status)) + "\r\n";
}

// An answer the front gives itself; the connection ends after it.
std::string refusal_answer(const front_settings& s, int status, const std::string& why) {
    // Without a refusal callback the reason itself is the body, as plain text.
    auto [body, type] = s.refusal ? s.refusal(status, why) : std::pair<std::string, std::string>{why, "text/plain"};
    return status_line(status) + "Content-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// An interim answer for a client that waits for permission before it sends its body; the real
// answer still follows.
constexpr std::string_view go_ahead = "HTTP/1.1 100 Continue\r\n\r\n";

std::string address_text(const sockaddr_storage& address, int& port) {
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    // The numeric flags avoid a name lookup, which would block the loop. On failure the text is
    // empty and port keeps its value.
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), sizeof address, host, sizeof host, service,
                    sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return {};
    port = std::atoi(service);
    return host;
}

// The front holds many sockets at once: the soft limit on open files rises to the hard one.
void allow_open_files(int wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    const rlim_t want = static_cast<rlim_t>(wanted);
    if (limit.rlim_cur >= want) return;
    // With a soft limit of 1024, a hard one of 4096 and 10064 wanted, the soft limit becomes 4096.
    // It is never lowered.
    limit.rlim_cur = std::min(want, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

// What moves from the workers and other threads to the loop.
struct front_note {
    // Workers post answered and held, wake() posts resume, and stop() posts stop.
    enum class kind { answered, held, resume, stop } what = kind::answered;
    std::uint64_t connection = 0;
    std::string answer;
    bool close = false;
    plat::microseconds until = 0;
};

// One whole request for a worker.
struct front_job {
    // The job carries copies, since the loop may close the connection while a worker still reads
    // the request.
    std::uint64_t connection = 0;
    std::string request;
    std::string address;
    int port = 0;
    plat::microseconds arrival = 0;
    bool resumed = false;
};

// The usual round is reading, working, writing and back to reading. A held request goes from
// working to held and returns to working when it is run again.
enum class phase { handshake, reading, working, held, writing };

struct front_connection {
    std::uint64_t id = 0;
    std::unique_ptr<socket_stream> io;
    std::string address;
    int port = 0;
    phase now = phase::handshake;
    std::uint32_t events = 0;  // what epoll waits for

    std::string in;
    std::string out;
    bool close_after = false;
    request_frame frame;
    bool continue_sent = false;
    std::string request;  // what the routes read, kept to run it again
    plat::microseconds arrival = 0;
    // Set when a wake overtakes the worker's note that the request is held.
    bool resume_when_back = false;
    plat::microseconds held_until = 0;

    plat::microseconds began = 0;  // of the request on its way, 0 while idle
    // Marks the start of the idle wait while reading, and the start of the answer while writing.
    plat::microseconds last_seen = 0;
};

void route_table::serve(httplib::Stream& exchange, bool& close) {
    bool closed = false;
    // Calls httplib's request handling directly on the buffered exchange, so its own sockets and
    // threads are not involved.
    process_request(exchange, false, closed, nullptr);
    close = closed;
}

class http_front::loop {
public:
    loop(http_front& front, const front_settings& s, const tls_context* tls)
        : front_(front), settings_(s), tls_(tls ? tls->get() : nullptr), per_address_(s.per_address) {}
    ~loop() {
        connections_.clear();
        // -1 marks a descriptor that was never opened, or a listener that begin_stop() has closed
        // already.
        for (int fd : {listener_, wakeup_, epoll_}) {
            if (fd >= 0) ::close(fd);
        }
    }

    int listen(const std::string& host, int port);
    void run();
    void post(front_note note);
    front_job next_job(bool& stop);
    void end_workers();

private:
    // Ids 0 and 1 are taken by the listener and the eventfd, so connections count from 2. Ids are
    // not reused, unlike descriptors: a late note or event for a closed connection finds nothing
    // rather than a newcomer.
    static constexpr std::uint64_t listener_id = 0;
    static constexpr std::uint64_t wakeup_id = 1;

    void accept_all();
    void on_event(front_connection& c, std::uint32_t events);
    void handshake(front_connection& c);
    void read_more(front_connection& c);
    void take_request(front_connection& c);
    void dispatch(front_connection& c, bool resumed);
    void flush(front_connection& c);
    void answered(front_connection& c);
    void refuse(front_connection& c, int status, const std::string& why);
    void take_notes();
    void on_note(front_note& note);
    void check_deadlines();
    void begin_stop();
    bool quiet() const;
    void watch(front_connection& c);
    void close(std::uint64_t id);
    // Bounds the unread bytes kept per connection, yet leaves room for the largest head and body
    // together.
    std::size_t read_cap() const { return settings_.request.max_head_bytes + settings_.request.max_body_bytes; }

    http_front& front_;
    const front_settings& settings_;
    ssl_ctx_st* tls_;
    int epoll_ = -1;
    int listener_ = -1;
    int wakeup_ = -1;
    std::uint64_t next_id_ = 2;
    std::unordered_map<std::uint64_t, front_connection> connections_;
    std::unordered_map<std::string, int> per_address_count_;
    // Used only on the loop's thread, so it needs no lock, like the connections and their counts.
    rate_limiter per_address_;
    bool stopping_ = false;
    plat::microseconds stop_deadline_ = 0;

    std::mutex notes_lock_;
    std::vector<front_note> notes_;

    std::mutex jobs_lock_;
    std::condition_variable jobs_ready_;
    std::deque<front_job> jobs_;
    bool workers_end_ = false;
};

int http_front::loop::listen(const std::string& host, int port) {
    // The extra 64 leave room for descriptors that are not connections.
    allow_open_files(settings_.max_connections + 64);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // The host must be a numeric address; a name such as "localhost" makes listen() return -1.
    hints.ai_flags = AI_NUMERICHOST | AI_PASSIVE;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return -1;
    listener_ = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // The chain stops at the first step that fails. SO_REUSEADDR lets a restarted server bind
    // while old connections still linger in the system.
    const bool bound = listener_ >= 0 && ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
                       ::bind(listener_, found->ai_addr, found->ai_addrlen) == 0 && ::listen(listener_, 1024) == 0;
    freeaddrinfo(found);
    if (!bound) return -1;
    // With port 0 the system picks one, so the real port is read back from the socket and
    // returned.
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &length);
    int chosen = 0;
    address_text(local, chosen);

    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wakeup_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (epoll_ < 0 || wakeup_ < 0) return -1;
    epoll_event e{};
    e.events = EPOLLIN;
    e.data.u64 = listener_id;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, listener_, &e);
    e.data.u64 = wakeup_id;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wakeup_, &e);
    return chosen;
}

void http_front::loop::run() {
    std::vector<epoll_event> events(256);
    plat::microseconds next_check = 0;
    for (;;) {
        // The 50 ms limit keeps deadlines and the stop check running when no socket has news.
        const int n = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), 50);
        for (int i = 0; i < n; ++i) {
            const std::uint64_t id = events[static_cast<std::size_t>(i)].data.u64;
            if (id == listener_id) {
                accept_all();
            } else if (id == wakeup_id) {
                std::uint64_t count = 0;
                // Draining resets the eventfd's counter. Left unread, it would make every
                // following epoll_wait return at once.
                while (::read(wakeup_, &count, sizeof count) > 0) {
                }
            } else if (const auto found = connections_.find(id); found != connections_.end()) {
                // An earlier event of the same batch may have closed this connection, hence the
                // look-up by id.
                on_event(found->second, events[static_cast<std::size_t>(i)].events);
            }
        }
        take_notes();
        const plat::microseconds now = steady_now();
        if (now >= next_check) {
            check_deadlines();
            // Deadlines are scanned at most every 100'000 microseconds, a tenth of a second, as
            // each scan visits all connections.
            next_check = now + 100'000;
        }
        // Stopping waits for requests in work and answers being written, but no longer than the
        // stop deadline.
        if (stopping_ && (quiet() || now >= stop_deadline_)) break;
    }
    connections_.clear();
}

void http_front::loop::accept_all() {
    for (;;) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const int fd = ::accept4(listener_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        // No more callers are waiting, or accept failed. The listener is level-triggered, so epoll
        // reports again whatever is left.
        if (fd < 0) return;
        int port = 0;
        const std::string address = address_text(peer, port);
        // The look-up creates a zero count for a new address. A refusal below erases it again, so
        // refused addresses do not pile up in the map.
        int& from_address = per_address_count_[address];
        if (stopping_ || static_cast<int>(connections_.size()) >= settings_.max_connections ||
            from_address >= settings_.connections_per_address) {
            if (from_address == 0) per_address_count_.erase(address);
            // In the clear the caller learns why; a TLS caller only sees the door close.
            if (!tls_) {
                const std::string busy = refusal_answer(settings_, 503, "too many connections");
                // One attempt that never blocks; the socket closes whether or not the text went
                // out.
                [[maybe_unused]] const auto sent = ::send(fd, busy.data(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            ::close(fd);
            continue;
        }
        // Sends small answers at once instead of holding them back to fill a packet.
        const int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        ++from_address;
        front_connection c;
        c.id = next_id_++;
        c.io = std::make_unique<socket_stream>(fd, tls_);
        c.address = address;
        c.port = port;
        c.now = phase::handshake;
        // The clock starts at accept and is not reset after the handshake, so the handshake and
        // the first request share one time limit.
        c.began = steady_now();
        c.last_seen = c.began;
        const std::uint64_t id = c.id;
        auto& placed = connections_.emplace(id, std::move(c)).first->second;
        epoll_event e{};
        // Registered with no events for now, because watch() only modifies an entry and needs one
        // to exist. It matches the zero in c.events.
        e.events = 0;
        e.data.u64 = id;
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &e);
        if (!placed.io->valid()) {
            close(id);
            continue;
        }
        handshake(placed);
    }
}

void http_front::loop::watch(front_connection& c) {
    // The peer's leaving is watched in every phase, also while a route works or the request is
    // held.
    std::uint32_t wanted = EPOLLRDHUP;
    const bool out_waiting = !c.out.empty();
    switch (c.now) {
        case phase::handshake: wanted |= c.io->wants_write() ? EPOLLOUT : EPOLLIN; break;
        case phase::reading:
            wanted |= EPOLLIN;
            if (out_waiting) wanted |= EPOLLOUT;
            break;
        // TLS may have to read before it can go on writing, so the stream says which direction it
        // waits for.
        case phase::writing: wanted |= c.io->wants_write() ? EPOLLOUT : EPOLLIN; break;
        case phase::working:
        // Input is not watched here: epoll is level-triggered and would report unread bytes over
        // and over.
        case phase::held: break;
    }
    // Saves a system call when nothing changed.
    if (wanted == c.events) return;
    c.events = wanted;
    epoll_event e{};
    e.events = wanted;
    e.data.u64 = c.id;
    ::epoll_ctl(epoll_, EPOLL_CTL_MOD, c.io->fd(), &e);
}

void http_front::loop::on_event(front_connection& c, std::uint32_t events) {
    const std::uint64_t id = c.id;
    // A peer that ends its side while a route works or is held is dropped. In the reading phase
    // its last bytes are read first.
    if ((events & (EPOLLERR | EPOLLHUP)) || ((events & EPOLLRDHUP) && (c.now == phase::working || c.now == phase::held))) {
        close(id);
        return;
    }
    switch (c.now) {
        case phase::handshake: handshake(c); return;
        case phase::reading:
            if (!c.out.empty()) flush(c);
            // flush() may have closed the connection, which makes c a dangling reference, so the
            // id must be tested before c is touched.
            if (connections_.contains(id) && c.now == phase::reading) read_more(c);
            return;
        case phase::writing: flush(c); return;
        case phase::working:
        case phase::held: return;
    }
}

void http_front::loop::handshake(front_connection& c) {
    switch (c.io->handshake()) {
        case io_state::ok:
            c.now = phase::reading;
            // Request bytes may have come in along with the end of the handshake, so reading
            // starts without waiting for epoll.
            read_more(c);
            return;
        case io_state::again: watch(c); return;
        case io_state::closed: close(c.id); return;
    }
}

void http_front::loop::read_more(front_connection& c) {
    char buffer[16 * 1024];
    bool ended = false;
    // Reads until the socket is empty or the cap is reached; the rest stays in the socket.
    while (c.in.size() < read_cap()) {
        const io_result got = c.io->read(buffer, std::min(sizeof buffer, read_cap() - c.in.size()));
        if (got.state == io_state::again) break;
        if (got.state == io_state::closed) {
            ended = true;
            break;
        }
        // The first byte after an idle wait starts the request's clock.
        if (c.began == 0) c.began = steady_now();
        c.in.append(buffer, got.bytes);
    }
    const std::uint64_t id = c.id;
    take_request(c);
    // Taking the request can write an answer and close the connection, after which c must not be
    // used.
    if (!connections_.contains(id)) return;
    // A peer that ended its side has nothing more to ask; what it asked is answered.
    if (ended && c.now == phase::reading) {
        close(id);
        return;
    }
    watch(c);
}

void http_front::loop::take_request(front_connection& c) {
    if (c.in.empty()) return;
    c.frame = scan_request_head(c.in, settings_.request);
    switch (c.frame.verdict) {
        case head_verdict::too_large: refuse(c, 431, "the request head is too large"); return;
        case head_verdict::body_too_large: refuse(c, 413, "the request body is too large"); return;
        case head_verdict::malformed: refuse(c, 400, "the request is malformed"); return;
        case head_verdict::unsupported: refuse(c, 501, "request bodies in chunks are not taken"); return;
        case head_verdict::incomplete:
            if (c.frame.head_bytes > 0 && c.frame.expects_continue && !c.continue_sent) {
                // Set before sending, so the go-ahead goes out once per request although the head
                // is scanned again with each new piece of the body.
                c.continue_sent = true;
                c.out += go_ahead;
                flush(c);
            }
            return;
        case head_verdict::complete: break;
    }
    // Must come before the erase, since the frame describes positions in c.in.
    c.request = request_for_routes(c.in, c.frame);
    // Only this request's bytes go. A following one sent early stays in c.in until the answer is
    // out.
    c.in.erase(0, c.frame.total_bytes());
    c.arrival = steady_now();
    // Counted once the request is whole. A resumed request enters through dispatch() and is not
    // counted again.
    if (!per_address_.take(c.address, c.arrival)) {
        refuse(c, 429, "too many requests from this address");
        return;
    }
    dispatch(c, false);
}

void http_front::loop::dispatch(front_connection& c, bool resumed) {
    c.now = phase::working;
    // A wake meant for an earlier hold must not carry over into this run.
    c.resume_when_back = false;
    watch(c);
    {
        std::lock_guard guard(jobs_lock_);
        // The request is copied, as c.request must remain for a later run if the route holds it.
        jobs_.push_back(front_job{c.id, c.request, c.address, c.port, c.arrival, resumed});
    }
    jobs_ready_.notify_one();
}

void http_front::loop::flush(front_connection& c) {
    // A write may take only part of the bytes; the rest waits for the next event.
    while (!c.out.empty()) {
        const io_result sent = c.io->write(c.out.data(), c.out.size());
        if (sent.state == io_state::again) break;
        if (sent.state == io_state::closed) {
            // Callers must look the connection up again after a flush, because it can end here.
            close(c.id);
            return;
        }
        c.out.erase(0, sent.bytes);
    }
    // In the reading phase only a go-ahead was sent, so the connection keeps reading instead of
    // starting over.
    if (c.out.empty() && c.now == phase::writing) {
        answered(c);
        return;
    }
    watch(c);
}

// The answer went out: the connection ends, or waits for its next request.
void http_front::loop::answered(front_connection& c) {
    if (c.close_after || stopping_) {
        close(c.id);
        return;
    }
    c.now = phase::reading;
    c.request.clear();
    c.frame = {};
    c.continue_sent = false;
    c.last_seen = steady_now();
    // Bytes left over belong to the next request, whose clock starts now; with none left, 0 marks
    // the connection as idle.
    c.began = c.in.empty() ? 0 : c.last_seen;
    // Bytes of a next request may already wait here or inside TLS, unseen by epoll.
    read_more(c);
}

void http_front::loop::refuse(front_connection& c, int status, const std::string& why) {
    // Nothing more is read from a refused caller. The answer is appended to c.out, because part of
    // a go-ahead may still wait there.
    c.in.clear();
    c.out += refusal_answer(settings_, status, why);
    c.close_after = true;
    c.now = phase::writing;
    c.last_seen = steady_now();
    flush(c);
}

void http_front::loop::post(front_note note) {
    {
        std::lock_guard guard(notes_lock_);
        // The note is queued before the eventfd is written, so a woken loop finds it. Several
        // posts may merge into one wake, which is fine because take_notes() empties the whole
        // list.
        notes_.push_back(std::move(note));
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wakeup_, &one, sizeof one);
}

void http_front::loop::take_notes() {
    std::vector<front_note> notes;
    {
        std::lock_guard guard(notes_lock_);
        // The notes are handled after the lock is released: a stop note leads through wake_all()
        // to post(), which takes the same lock and would block this thread on itself.
        notes.swap(notes_);
    }
    for (auto& note : notes) on_note(note);
}

void http_front::loop::on_note(front_note& note) {
    if (note.what == front_note::kind::stop) {
        begin_stop();
        return;
    }
    const auto found = connections_.find(note.connection);
    if (found == connections_.end()) {
        // The connection went while its route held it: nothing will run it again.
        if (note.what == front_note::kind::held) front_.unhold(note.connection);
        return;
    }
    front_connection& c = found->second;
    switch (note.what) {
        case front_note::kind::answered:
            // The answer counts only while the connection still waits for its worker.
            if (c.now != phase::working) return;
            // The routes found nothing to answer with: there is no way to go on.
            if (note.answer.empty()) {
                close(c.id);
                return;
            }
            c.out += note.answer;
            // Either side can ask for the end of the connection, and a later note cannot take that
            // back.
            c.close_after = c.close_after || note.close;
            c.now = phase::writing;
            c.last_seen = steady_now();
            flush(c);
            return;
        case front_note::kind::held:
            if (c.now != phase::working) return;
            // Either the wake came before this note or the front is stopping, so the request runs
            // again at once. When stopping, hold_request() then returns false and the route has to
            // answer.
            if (c.resume_when_back || stopping_) {
                front_.unhold(c.id);
                dispatch(c, true);
                return;
            }
            c.now = phase::held;
            c.held_until = note.until;
            watch(c);
            return;
        case front_note::kind::resume:
            if (c.now == phase::held) {
                dispatch(c, true);
            } else if (c.now == phase::working) {
                // The route's hold is already registered, but its held note has not been handled
                // yet. The wake is remembered here, or it would be lost.
                c.resume_when_back = true;
            }
            return;
        case front_note::kind::stop: return;
    }
}

void http_front::loop::check_deadlines() {
    const plat::microseconds now = steady_now();
    const plat::microseconds request_limit = plat::to_microseconds(settings_.request_seconds);
    const plat::microseconds idle_limit = plat::to_microseconds(settings_.idle_seconds);
    // Ids are gathered first, because closing or refusing a connection can erase it from the map
    // being walked. The phase and `began` put an id in at most one list.
    std::vector<std::uint64_t> late;
    std::vector<std::uint64_t> idle;
    std::vector<std::uint64_t> due;
    for (auto& [id, c] : connections_) {
        switch (c.now) {
            case phase::handshake:
            case phase::reading:
                if (c.began != 0 && now - c.began > request_limit) late.push_back(id);
                if (c.began == 0 && now - c.last_seen > idle_limit) idle.push_back(id);
                break;
            case phase::writing:
                // last_seen is not renewed as bytes go out, so the whole answer must leave within
                // the request limit. A late one is just closed, since a second answer cannot
                // follow half of the first.
                if (now - c.last_seen > request_limit) idle.push_back(id);
                break;
            case phase::held:
                if (now >= c.held_until) due.push_back(id);
                break;
            // A running route has no deadline here.
            case phase::working: break;
        }
    }
    for (const auto id : idle) close(id);
    for (const auto id : late) {
        front_connection& c = connections_.at(id);
        // A handshake that never ended has no way to carry an answer.
        if (c.now == phase::handshake) {
            close(id);
        } else {
            refuse(c, 408, "the request did not arrive in time");
        }
    }
    for (const auto id : due) {
        // A wake that took it first has its resume on the way.
        if (front_.unhold(id)) dispatch(connections_.at(id), true);
    }
}

void http_front::loop::begin_stop() {
    if (stopping_) return;
    stopping_ = true;
    // Two seconds, in microseconds, for work in progress to end.
    stop_deadline_ = steady_now() + 2'000'000;
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, listener_, nullptr);
    ::close(listener_);
    listener_ = -1;
    std::vector<std::uint64_t> idle;
    for (auto& [id, c] : connections_) {
        // Connections with no request begun have nothing to wait for and close at once.
        if (c.now == phase::handshake || (c.now == phase::reading && c.in.empty())) idle.push_back(id);
    }
    for (const auto id : idle) close(id);
    // Held requests run once more so their routes can answer before the deadline.
    front_.wake_all();
}

bool http_front::loop::quiet() const {
    // Half-read requests do not count, so a slow sender cannot delay the stop.
    return std::none_of(connections_.begin(), connections_.end(), [](const auto& kv) {
        return kv.second.now == phase::working || kv.second.now == phase::held || kv.second.now == phase::writing;
    });
}

void http_front::loop::close(std::uint64_t id) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    front_connection& c = found->second;
    // Removes the hold too, so a later wake does not name a connection that is gone.
    if (c.now == phase::held) front_.unhold(id);
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c.io->fd(), nullptr);
    // Uses c.address, so it must come before the erase that destroys c.
    if (--per_address_count_[c.address] <= 0) per_address_count_.erase(c.address);
    connections_.erase(found);
}

front_job http_front::loop::next_job(bool& stop) {
    std::unique_lock guard(jobs_lock_);
    jobs_ready_.wait(guard, [&] { return workers_end_ || !jobs_.empty(); });
    // Reached with an empty queue only when the workers are to end; jobs still queued are handed
    // out first.
    if (jobs_.empty()) {
        stop = true;
        return {};
    }
    front_job job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

void http_front::loop::end_workers() {
    {
        std::lock_guard guard(jobs_lock_);
        // Set under the lock, so a worker that has just checked the condition and is about to
        // sleep cannot miss it.
        workers_end_ = true;
    }
    jobs_ready_.notify_all();
}

http_front::http_front(front_settings settings, const tls_context* tls)
    : settings_(std::move(settings)), tls_(tls), loop_(std::make_unique<loop>(*this, settings_, tls)) {
    routes_.set_keep_alive_timeout(static_cast<time_t>(settings_.idle_seconds));
    // The front closes idle connections itself and sets no number of requests per connection, so
    // httplib's count is put very high.
    routes_.set_keep_alive_max_count(1u << 30);
    routes_.set_payload_max_length(settings_.request.max_body_bytes);
}

http_front::~http_front() = default;

int http_front::listen(const std::string& host, int port) { return loop_->listen(host, port); }

void http_front::run() {
    std::vector<std::thread> workers;
    for (int i = 0; i < settings_.workers; ++i) workers.emplace_back([this] { work(); });
    running_ = true;
    loop_->run();
    running_ = false;
    // Workers end only after the loop has, and are joined before run() returns, so none uses the
    // front afterwards. Notes they still post are no longer handled.
    loop_->end_workers();
    for (auto& w : workers) w.join();
}

void http_front::stop() {
    // Set before the note, so hold() refuses new holds even before the loop hears of the stop.
    stopping_ = true;
    post(front_note{front_note::kind::stop, 0, {}, false, 0}); }

void http_front::post(front_note note) { loop_->post(std::move(note)); }

void http_front::work() {
    for (;;) {
        bool stop = false;
        front_job job = loop_->next_job(stop);
        if (stop) return;
        request_context context{this, job.connection, job.arrival, job.resumed};
        buffered_exchange exchange(job.request, job.address, job.port);
        bool close = false;
        current_request = &context;
        routes_.serve(exchange, close);
        // The context lives on this stack frame, so the pointer must not outlast it.
        current_request = nullptr;
        // For a held request, whatever the route wrote is dropped; the next run writes its own
        // answer.
        if (context.held) {
            post(front_note{front_note::kind::held, job.connection, {}, false, context.until});
        } else {
            post(front_note{front_note::kind::answered, job.connection, exchange.take_answer(), close, 0});
        }
    }
}

bool http_front::hold(std::uint64_t connection, const std::string& key) {
    if (stopping_.load()) return false;
    std::lock_guard guard(held_lock_);
    // Registered while the route still runs, before the held note is posted, so a wake in between
    // finds the entry. Several connections may hold under one key.
    held_.emplace(key, connection);
    return true;
}

bool http_front::unhold(std::uint64_t connection) {
    std::lock_guard guard(held_lock_);
    // Searches by value, because the map is ordered by wake key. The result tells who came first:
    // a wake and a deadline cannot both remove the same entry.
    const auto found = std::find_if(held_.begin(), held_.end(), [&](const auto& kv) { return kv.second == connection; });
    if (found == held_.end()) return false;
    held_.erase(found);
    return true;
}

void http_front::wake(const std::string& key) {
    std::vector<std::uint64_t> woken;
    {
        std::lock_guard guard(held_lock_);
        const auto [begin, end] = held_.equal_range(key);
        for (auto it = begin; it != end; ++it) woken.push_back(it->second);
        // A key nobody holds under wakes nothing and is not remembered for later.
        held_.erase(begin, end);
    }
    // Posted after the lock is released, so held_lock_ and notes_lock_ are not held together here.
    for (const auto id : woken) post(front_note{front_note::kind::resume, id, {}, false, 0});
}

void http_front::wake_all() {
    std::multimap<std::string, std::uint64_t> woken;
    {
        std::lock_guard guard(held_lock_);
        // The swap empties the map in one step, so no entry is left for a deadline to resume a
        // second time.
        woken.swap(held_);
    }
    for (const auto& [key, id] : woken) post(front_note{front_note::kind::resume, id, {}, false, 0});
}

plat::microseconds request_arrival() { return current_request ? current_request->arrival : steady_now(); }

bool request_resumed() { return current_request && current_request->resumed; }

bool hold_request(const std::string& key, plat::microseconds until) {
    if (!current_request || !current_request->front->hold(current_request->connection, key)) return false;
    // work() reads this once the route returns and then posts a held note instead of an answer.
    current_request->held = true;
    current_request->until = until;
    return true;
}

}  // namespace srv

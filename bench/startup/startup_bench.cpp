// Start-up cost of a desktop program: the time from starting it to its first painted frame, the
// CPU time it spent until then and its peak memory, over repeated runs of each program given,
// taken in turns so that both see the same machine. Run on an X server:
//   startup_bench [--runs N] [--unbounded] PROGRAM [BASELINE]
// A frame counts as painted when the X server reports damage on one of the program's top-level
// windows (the DAMAGE extension), so the program needs no instrumentation of its own. With a
// baseline it states the bounds the program is held to (see `bound`) and ends with status 1 when
// a ratio is over its bound; --unbounded only shows the ratios (for a language the bounds are not
// set for).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

struct Sample {
    double firstFrameMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

double ms(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

class Display {
public:
    Display() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) != 0) {
            std::fprintf(stderr, "startup_bench: cannot open the X display\n");
            std::exit(2);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0) {
            std::fprintf(stderr, "startup_bench: the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr);
        std::free(version);
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Starts `program` and gives its sample once it has painted, or stops it after 30 s.
    Sample measure(const char* program) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execl(program, program, static_cast<char*>(nullptr));
            std::perror(program);
            _exit(127);
        }
        std::vector<xcb_damage_damage_t> damages;
        bool painted = false;
        while (!painted) {
            xcb_generic_event_t* event = xcb_wait_for_event(connection_);
            if (event == nullptr) {
                std::fprintf(stderr, "startup_bench: lost the X display\n");
                std::exit(2);
            }
            const auto type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from birth, so no paint can slip by before the watch is set.
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                const xcb_damage_damage_t damage = xcb_generate_id(connection_);
                xcb_damage_create(connection_, damage, created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                damages.push_back(damage);
                xcb_flush(connection_);
            } else if (type == damageEvent_) {
                painted = true;
            }
            std::free(event);
        }
        const auto frame = std::chrono::steady_clock::now();
        kill(pid, SIGKILL);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        for (const auto damage : damages) {
            xcb_damage_destroy(connection_, damage);
        }
        xcb_flush(connection_);
        drain();
        Sample sample;
        sample.firstFrameMs = std::chrono::duration<double, std::milli>(frame - start).count();
        sample.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
        sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
        return sample;
    }

private:
    // Events of the stopped program's windows going away.
    void drain() {
        usleep(50'000);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            std::free(event);
        }
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    int damageEvent_ = 0;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
    double frame;
    double cpu;
    double peak;
};

Medians medians(const std::vector<Sample>& samples) {
    std::vector<double> frame, cpu, peak;
    for (const Sample& s : samples) {
        frame.push_back(s.firstFrameMs);
        cpu.push_back(s.cpuMs);
        peak.push_back(s.peakMiB);
    }
    return {median(frame), median(cpu), median(peak)};
}

// What the program may cost beyond the bare dialog under English, as ratios of the medians.
// Memory is steady from run to run and held close; the times move with the machine's load by
// several per cent. Another language costs its translations on top (German about 3 % of the
// dialog's peak memory more).
constexpr Medians bound{1.25, 1.25, 1.05};

} // namespace

int main(int argc, char* argv[]) {
    int runs = 20;
    bool bounded = true;
    std::vector<const char*> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--unbounded") == 0) {
            bounded = false;
        } else {
            programs.push_back(argv[i]);
        }
    }
    if (programs.empty() || programs.size() > 2) {
        std::fprintf(stderr, "usage: startup_bench [--runs N] [--unbounded] PROGRAM [BASELINE]\n");
        return 2;
    }
    Display display;
    std::vector<std::vector<Sample>> samples(programs.size());
    for (const char* program : programs) {
        (void)display.measure(program); // warm the file cache; not counted
    }
    for (int run = 0; run < runs; ++run) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            samples[p].push_back(display.measure(programs[p]));
        }
    }
    std::printf("%-12s %18s %12s %14s   (medians of %d runs)\n", "", "first frame (ms)", "CPU (ms)",
                "peak (MiB)", runs);
    std::vector<Medians> m;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        m.push_back(medians(samples[p]));
        std::printf("%-12s %18.1f %12.1f %14.2f\n", p == 0 ? "program" : "baseline", m[p].frame,
                    m[p].cpu, m[p].peak);
    }
    if (m.size() != 2) {
        return 0;
    }
    const Medians ratio{m[0].frame / m[1].frame, m[0].cpu / m[1].cpu, m[0].peak / m[1].peak};
    std::printf("%-12s %18.3f %12.3f %14.3f\n", "ratio", ratio.frame, ratio.cpu, ratio.peak);
    if (!bounded) {
        return 0;
    }
    std::printf("%-12s %18.3f %12.3f %14.3f\n", "bound", bound.frame, bound.cpu, bound.peak);
    const bool within =
        ratio.frame <= bound.frame && ratio.cpu <= bound.cpu && ratio.peak <= bound.peak;
    std::printf("%s\n", within ? "within the bounds"
                               : "OVER a bound: the program costs more than it should");
    return within ? 0 : 1;
}

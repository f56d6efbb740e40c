// Memory of the more-games panel's icons: the real program, headless, gets
// its app information from a loopback server listing four games whose icons
// are 4096 x 4096 pictures (all PNG, all baseline JPEG, or all progressive
// 4:2:0 JPEG: the argument), shown at about 65 pixels. The panel is opened and
// the frames run until every icon has arrived. Reports the peak resident
// memory above the idle figure before the panel opened (MiB; the target is
// under 64), and the size the icons are kept at.
#include "bench/engine/bench_program.h"
#include "engine/net/http.h"
#include "engine/res/image_decoder.h"
#include "engine/ui/graphic.h"
#include "shell/info/info_control.h"
#include "tests/engine/res/jpeg_fixtures.h"
#include "tests/engine/res/png_fixtures.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

#include <jpeglib.h>

namespace {

// A 4096 x 4096 progressive JPEG of one colour, written by libjpeg.
std::string ProgressiveJpeg(int size) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // The error manager goes in before jpeg_create_compress, which already reports failures
    // through it. libjpeg's standard handler ends the process on a fatal error.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // With a null buffer and zero length, libjpeg allocates the output itself and grows it;
    // pointer and length are final only after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &length);
    cinfo.image_width = cinfo.image_height = static_cast<JDIMENSION>(size);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space set beforehand, and must precede the quality and progression calls,
    // whose settings it would overwrite.
    jpeg_set_defaults(&cinfo);  // 4:2:0
    jpeg_set_quality(&cinfo, 90, TRUE);
    // Several scans refine each block, so a decoder keeps all coefficients: at 4096 x 4096 in
    // 4:2:0 that is 16,777,216 x 1.5 x 2 bytes, or 48 MiB.
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(size) * 3);
    for (int x = 0; x < size; ++x) row[x * 3] = 200, row[x * 3 + 1] = 90, row[x * 3 + 2] = 20;
    JSAMPROW rows[1] = {row.data()};
    while (cinfo.next_scanline < cinfo.image_height) jpeg_write_scanlines(&cinfo, rows, 1);
    jpeg_finish_compress(&cinfo);
    // Copied out before the free below; jpeg_destroy_compress leaves the output buffer to the
    // caller.
    std::string bytes(reinterpret_cast<const char*>(buffer), length);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return bytes;
}

const char* const kItems = "GameRoot/UpperCanvas/OtherPanel/Items/Item";

void BM_FourLargeIconsPeakMemory(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    // Encoded once, before the idle reading, so neither this string nor the encoder's work counts
    // towards the icons' peak.
    const std::string icon = kind == 0   ? testing_support::BlackPng(4096, 4096)
                             : kind == 1 ? testing_support::SolidJpeg(4096, 4096)
                                         : ProgressiveJpeg(4096);
    const char* type = kind == 0 ? "image/png" : "image/jpeg";
    std::string info = R"({"10002":{"rcmflag":1,"rcmlist":[)";
    for (int i = 1; i <= 4; ++i)
        info += std::string(i > 1 ? "," : "") + R"({"id":)" + std::to_string(i) + R"(,"name":"游戏)" +
                std::to_string(i) + R"(","icon":"/icons/)" + std::to_string(i) + R"(","desc":"d","url":"/g","wij":)" +
                std::to_string(5 - i) + "}";
    info += "]}}";
    httplib::Server server;
    // Both handlers read locals by reference from the serving thread, so info and icon must stay
    // unchanged and alive until the join below.
    server.Get("/kvrt/info.txt", [&](const httplib::Request&, httplib::Response& r) { r.set_content(info, "text/plain"); });
    server.Get(R"(/icons/\d)", [&](const httplib::Request&, httplib::Response& r) { r.set_content(icon, type); });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    for (auto _ : state) {
        BenchProgram bench("puzzles-bench-icons", 0, "", [&](ProgramOptions& o) {
            o.server = "http://127.0.0.1:" + std::to_string(port);
        });
        engine::World& world = bench.program().world();
        auto item = [&](int i) { return world.find(kItems + std::to_string(i)); };
        // Runs frames until done() holds or 60 seconds pass; the short sleep leaves time for work
        // on other threads. Asking done() again at the end accepts a condition met by the last
        // frame.
        auto until = [&](auto done) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!done() && std::chrono::steady_clock::now() < end) {
                bench.frames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            return done();
        };
        if (!until([&] { return InfoControl::Instance && InfoControl::Instance->IsLoad(); })) {
            state.SkipWithError("the app information never came");
            break;
        }
        bench.frames(10);
        // Hands freed heap pages back to the system; otherwise the icons could reuse them and the
        // growth above idle would read too low.
        malloc_trim(0);
        const long idle = ProcStatusKiB("VmRSS");
        // The temporary stream closes at the end of this statement, so the reset is written before
        // the panel opens.
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        world.find("GameRoot/UpperCanvas/OtherPanel")->setActive(true);
        auto image = [&](int i) {
            engine::GameObject* img = item(i) ? item(i)->findChild("Img") : nullptr;
            return img ? img->getComponent<engine::Image>() : nullptr;
        };
        // An empty decoder queue alone proves nothing, since it is also empty before the first
        // download ends; hence every picture must be set too.
        const bool arrived = until([&] {
            for (int i = 1; i <= 4; ++i)
                if (!image(i) || !image(i)->picture) return false;
            return engine::ImageDecoder::of(world).pending() == 0;
        });
        // The high-water mark also catches decode buffers already released. For example, idle
        // 102400 KiB and peak 133120 KiB give 30 MiB.
        const long peak = ProcStatusKiB("VmHWM");
        if (!arrived) {
            state.SkipWithError("the icons never arrived");
            break;
        }
        state.counters["file_KiB"] = static_cast<double>(icon.size()) / 1024;
        state.counters["idle_MiB"] = idle / 1024.0;
        state.counters["peak_above_idle_MiB"] = (peak - idle) / 1024.0;
        state.counters["kept_px"] = image(1)->picture->width;
        std::cerr << "four 4096 x 4096 " << (kind == 0 ? "PNG" : kind == 1 ? "baseline JPEG" : "progressive JPEG")
                  << " icons (" << icon.size() / 1024 << " KiB each): idle " << idle / 1024 << " MiB, peak "
                  << (peak - idle) / 1024.0 << " MiB above it; kept at " << image(1)->picture->width << " x "
                  << image(1)->picture->height << "\n";
    }
    // Failed runs leave the loop by break, not return, to reach this: stop() ends the listening
    // call, and destroying an unjoined thread would terminate the process.
    server.stop();
    serving.join();
}
// One iteration per picture kind, because the result is a memory peak from one launch, not an
// averaged time.
BENCHMARK(BM_FourLargeIconsPeakMemory)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

#pragma once
// ImageDecoder: decodes pictures that came from outside on a thread of its
// own, so no frame waits for a decode; each result is handed over on the
// main thread (in a later frame's beforeUpdate), once, unless the job's
// owner component has gone meanwhile. `limits` is the setting every job is
// checked against before and while it is decoded (see decodePicture). A job
// may ask for its picture to be kept no larger than a fit (twice the size it
// is shown at, say): it is shrunk as it is decoded. Closing the decoder
// stops a running decode at once (between two rows or scans) and drops it.
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/res/image_header.h"
#include "engine/res/picture_fit.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Component;

class ImageDecoder : public System {
public:
    // The picture, or nullptr (logged, naming the job) when refused or undecodable.
    using Done = std::function<void(std::shared_ptr<const ImageData> picture)>;

    ImageDecoder() = default;
    ~ImageDecoder() override;  // jobs not handed over are dropped; a running one is stopped
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    // The world's decoder, added when missing.
    static ImageDecoder& of(World& world);

    ImageLimits limits;

    // Queues `bytes` for decoding; `what` names the picture in the log.
    void decode(Component& owner, std::string bytes, std::string what, Done done, PictureFit fit = {});
    // Jobs queued, being decoded or waiting to be handed over.
    std::size_t pending() const;
    // Whether a job is being decoded now.
    bool decoding() const;

    // A held decoder keeps its jobs and decodes none until released (the
    // frames go on meanwhile); tests use it to see that no frame waits.
    void hold();
    void release();

    void beforeUpdate(World&) override { handOver(); }
    // Calls the handlers of the jobs decoded so far.
    void handOver();

private:
    struct Job {
        Ref<Component> owner;
        std::string bytes;
        std::string what;
        ImageLimits limits;
        PictureFit fit;
        Done done;
        std::shared_ptr<const ImageData> picture;
        std::string error;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queued_;
    std::vector<Job> decoded_;
    std::size_t decoding_ = 0;
    bool held_ = false;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};  // read by the running decode
    std::string cancelled_;            // what the decode stopped by closing was
    std::thread thread_;
};

}  // namespace engine

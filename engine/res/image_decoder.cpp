/*
 * Decodes pictures one at a time on a background thread and gives the results to their owners'
 * callbacks. A job moves from queued_ through run(), which decodes it with the mutex released,
 * into decoded_, where handOver() picks it up. The mutex guards both queues, the decoding count
 * and the held and stopping flags. The thread starts with the first decode() and ends in the
 * destructor.
 */
#include "engine/res/image_decoder.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/res/picture_decode.h"

#include <system_error>

namespace engine {

ImageDecoder::~ImageDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    // Tells a decode already running to stop, so the join need not wait for a whole picture.
    cancel_ = true;
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    if (!cancelled_.empty()) log().info("image {} not decoded: the decoder closed and stopped its decode", cancelled_);
}

ImageDecoder& ImageDecoder::of(World& world) {
    if (ImageDecoder* decoder = world.system<ImageDecoder>()) return *decoder;
    return world.addSystem(std::make_unique<ImageDecoder>());
}

void ImageDecoder::decode(Component& owner, std::string bytes, std::string what, Done done, PictureFit fit) {
    Job job;
    job.owner.reset(&owner);
    job.bytes = std::move(bytes);
    job.what = std::move(what);
    job.limits = limits;
    job.fit = fit;
    job.done = std::move(done);
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) {
            try {
                thread_ = std::thread([this] { run(); });
            } catch (const std::system_error& e) {
                // Reported as a failure in the next hand-over, never decoded in a frame.
                job.error = std::string("the decoder's thread cannot start: ") + e.what();
                decoded_.push_back(std::move(job));
                return;
            }
        }
        queued_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::size_t ImageDecoder::pending() const {
    std::lock_guard lock(mutex_);
    // The job being decoded sits in neither queue, so it is counted separately.
    return queued_.size() + decoding_ + decoded_.size();
}

bool ImageDecoder::decoding() const {
    std::lock_guard lock(mutex_);
    return decoding_ > 0;
}

void ImageDecoder::hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void ImageDecoder::release() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    wake_.notify_one();
}

void ImageDecoder::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Holding keeps jobs queued, yet stopping ends the wait even while held.
        wake_.wait(lock, [&] { return stopping_ || (!held_ && !queued_.empty()); });
        if (stopping_) return;
        Job job = std::move(queued_.front());
        queued_.pop_front();
        ++decoding_;
        lock.unlock();
        DecodedImage decoded = decodePicture(job.bytes, job.limits, job.fit, &cancel_);
        job.bytes = std::string();  // the bytes are not kept once decoded
        job.picture = std::move(decoded.image);
        job.error = std::move(decoded.error);
        lock.lock();
        --decoding_;
        // On closing, a picture that was finished anyway is dropped; only a job left without one
        // is named for the destructor's log.
        if (stopping_) {
            if (!job.picture) cancelled_ = job.what;
            return;
        }
        decoded_.push_back(std::move(job));
    }
}

void ImageDecoder::handOver() {
    std::vector<Job> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so handlers run without the mutex and may call decode() themselves.
        ready.swap(decoded_);
    }
    for (Job& job : ready) {
        Component* owner = job.owner.get();
        // An owner gone by now gets neither log line nor callback.
        if (!owner || owner->destroyed()) continue;
        if (!job.picture) log().error("image {} refused: {}", job.what, job.error);
        if (!job.done) continue;
        try {
            // A refused image still reaches its handler, with an empty picture.
            job.done(std::move(job.picture));
        } catch (const std::exception& e) {
            log().error("a picture handler for {} failed: {}", job.what, e.what());
        }
    }
}

}  // namespace engine

#pragma once
// DecodeBudget: what one decode may still spend. The decoders ask it between
// rows (and libjpeg's progress hook between the blocks of a scan) whether to
// go on; it says stop when the decode's owner has cancelled it (the decoder
// is closing) or the decoding thread's CPU time is over the limit.
#include "engine/res/image_header.h"

#include <atomic>
#include <string>

namespace engine {

class DecodeBudget {
public:
    DecodeBudget(const ImageLimits& limits, const std::atomic<bool>* cancel);

    // False once the decode must stop; `why()` then says why.
    bool goOn();
    const std::string& why() const { return why_; }
    const ImageLimits& limits() const { return limits_; }

private:
    const ImageLimits& limits_;
    const std::atomic<bool>* cancel_;
    double startCpu_;
    std::string why_;
};

// CPU seconds the calling thread has used.
double threadCpuSeconds();

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>

namespace plat {

// What a drawing backend keeps of a mesh or texture on the GPU: whose copy it is and of
// which version of the data. The copy goes with the mesh or texture it belongs to.
struct device_copy {
    std::uint64_t owner = 0;  // the backend's number; 0 for none
    std::uint64_t version = 0;
    std::shared_ptr<void> data;
};

}  // namespace plat

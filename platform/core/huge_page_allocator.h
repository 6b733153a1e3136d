#pragma once

#include <cstddef>
#include <new>

#include <sys/mman.h>

namespace plat {

// An allocator for large arrays that are walked all over every frame: a block of 2 MiB
// or more is aligned to 2 MiB and the kernel is asked to back it with huge pages, which
// spares most of the address translation misses. Smaller blocks come from the heap as
// usual. The advice is only a hint: without huge pages the memory works the same.
template <class T>
class huge_page_allocator {
public:
    using value_type = T;
    static constexpr std::size_t huge_page = std::size_t{2} << 20;

    huge_page_allocator() = default;
    template <class U>
    huge_page_allocator(const huge_page_allocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < huge_page) {
            return static_cast<T*>(::operator new(bytes, std::align_val_t{alignof(T)}));
        }
        void* block = ::operator new(rounded(bytes), std::align_val_t{huge_page});
        ::madvise(block, rounded(bytes), MADV_HUGEPAGE);
        return static_cast<T*>(block);
    }

    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < huge_page) {
            ::operator delete(p, std::align_val_t{alignof(T)});
        } else {
            ::operator delete(p, std::align_val_t{huge_page});
        }
    }

    template <class U>
    bool operator==(const huge_page_allocator<U>&) const noexcept {
        return true;
    }

private:
    static std::size_t rounded(std::size_t bytes) {
        return (bytes + huge_page - 1) / huge_page * huge_page;
    }
};

}  // namespace plat

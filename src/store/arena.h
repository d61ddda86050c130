// A monotonic arena: memory handed out in order from blocks of growing size
// and given back all at once when the arena goes, for tables that are built
// once and dropped whole (the readers' index of slots, the GPSG writer's
// numbering of names). Not every standard library this code is built with
// offers such a resource, so the core keeps its own.
//
// Algorithm: a block is asked for only when the current one has no room
// left; each new block is twice the size of the one before (at least what
// the request needs), so n bytes cost O(log n) allocations. Freeing a single
// piece does nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace velcora {

class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena() {
    while (bloco_ != nullptr) {
      Bloco* anterior = bloco_->anterior;
      ::operator delete(bloco_);
      bloco_ = anterior;
    }
  }

  // `bytes` bytes aligned to `alinhamento` (a power of two no larger than
  // alignof(std::max_align_t)), valid until the arena goes.
  void* reservar(std::size_t bytes, std::size_t alinhamento) {
    std::uintptr_t inicio = (livre_ + alinhamento - 1) & ~(std::uintptr_t{alinhamento} - 1);
    if (bloco_ == nullptr || inicio + bytes > fim_) {
      novo_bloco(bytes + alinhamento);
      inicio = (livre_ + alinhamento - 1) & ~(std::uintptr_t{alinhamento} - 1);
    }
    livre_ = inicio + bytes;
    return reinterpret_cast<void*>(inicio);
  }

 private:
  struct alignas(std::max_align_t) Bloco {
    Bloco* anterior;
  };

  void novo_bloco(std::size_t minimo) {
    proximo_ = proximo_ * 2 > minimo ? proximo_ * 2 : minimo;
    void* memoria = ::operator new(sizeof(Bloco) + proximo_);
    bloco_ = new (memoria) Bloco{bloco_};
    livre_ = reinterpret_cast<std::uintptr_t>(bloco_ + 1);
    fim_ = livre_ + proximo_;
  }

  Bloco* bloco_ = nullptr;
  std::uintptr_t livre_ = 0;
  std::uintptr_t fim_ = 0;
  std::size_t proximo_ = 512;
};

// The standard allocator interface over an Arena, for containers whose
// pieces all live as long as the arena.
template <class T>
class AlocadorDeArena {
 public:
  using value_type = T;

  explicit AlocadorDeArena(Arena& arena) noexcept : arena_(&arena) {}
  template <class U>
  AlocadorDeArena(const AlocadorDeArena<U>& outro) noexcept : arena_(outro.arena()) {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(arena_->reservar(n * sizeof(T), alignof(T)));
  }
  void deallocate(T*, std::size_t) noexcept {}

  Arena* arena() const noexcept { return arena_; }
  template <class U>
  bool operator==(const AlocadorDeArena<U>& outro) const noexcept {
    return arena_ == outro.arena();
  }

 private:
  Arena* arena_;
};

}  // namespace velcora

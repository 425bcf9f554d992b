/*
 * Gives out sprites at a wanted pixel size, cut from picture pages, and keeps both the pages and
 * the results in two caches with byte budgets. Scaled makes what is lacking on the calling thread,
 * while Prepare and Read gather the missing work by page and hand it to Make, which spreads the
 * pages over threads. The workers leave their results in PageWork, and the caches, which have no
 * lock, are filled once the threads have ended.
 */
#include "hosts/paint/atlas.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <thread>
#include <vector>

#include "hosts/paint/resample.h"
#include "hosts/paint/sdl_libraries.h"
#include "hosts/paint/surface.h"

namespace happo {
namespace {

constexpr std::size_t PageBudget = 48 << 20, ScaledBudget = 24 << 20;
// Pages read ahead, while the program does something else, take no more threads than this beside
// the caller's.
constexpr std::size_t ReadingThreads = 3;

Bitmap ReadPage(const Path& file) { return ToBitmap(Surface(Img().IMG_Load(file.c_str()))); }

// Clipping to the page keeps the source inside its pixels when a place reaches past the edge; the
// size asked for stays the same.
Bitmap ScaledFrom(const Bitmap& page, const SpriteIndex::Place& place, int width, int height) {
  const PixelRect from{place.x, place.y, place.x + place.width, place.y + place.height};
  return Resample(page, from.Intersection(page.rect()),
                  {static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace

// A page to read if it is not kept, and the sprites to scale from it.
struct Atlas::PageWork {
  const Bitmap* kept = nullptr;
  Bitmap read;
  std::vector<Size> sizes;
  std::vector<Bitmap> scaled;
};

Atlas::Atlas(Path folder)
    : SpriteIndex(ReadFile(folder / "index.txt")),
      folder_(std::move(folder)),
      pages_(PageBudget),
      scaled_(ScaledBudget) {
  // Asked for before any thread reads a page, a reader of pictures sets itself up only once.
  Img().IMG_Init(IMG_INIT_PNG);
}

const Bitmap& Atlas::Scaled(const Place& place, int width, int height, bool mirrored,
                            float degrees) {
  if (mirrored || degrees != 0) {
    // The inner call runs while the outer Get is still making its bitmap, and puts the upright
    // sprite in the same cache. Turn is done with that reference before the outer entry goes in,
    // which may drop the upright one.
    return scaled_.Get({&place, width, height, mirrored, degrees},
                       [&] { return Turn(Scaled(place, width, height), mirrored, degrees); });
  }
  return scaled_.Get({&place, width, height, false, 0.f},
                     [&] { return ScaledFrom(Page(place.page), place, width, height); });
}

void Atlas::Prepare(std::span<const Size> sizes, const std::function<void()>& meanwhile) {
  std::map<std::string_view, PageWork> pages;
  std::size_t missing = 0;
  for (const Size& size : sizes) {
    if (scaled_.Find({size.place, size.width, size.height, false, 0.f})) continue;
    PageWork& work = pages[size.place->page];
    const auto same = [&](const Size& other) {
      return other.place == size.place && other.width == size.width && other.height == size.height;
    };
    // Counts distinct sprites, not requests: one place wanted three times at 40 by 40 adds 1.
    if (std::ranges::none_of(work.sizes, same)) work.sizes.push_back(size), ++missing;
  }
  if (missing < 2) return meanwhile();  // one is made as soon where it is painted
  Make(pages, std::thread::hardware_concurrency(), meanwhile);
}

void Atlas::Read(std::span<const std::string> names) {
  std::map<std::string_view, PageWork> pages;
  for (const std::string& name : names) pages[name];
  Make(pages, ReadingThreads, [] {});
}

void Atlas::Make(std::map<std::string_view, PageWork>& pages, std::size_t most_threads,
                 const std::function<void()>& meanwhile) {
  std::vector<std::pair<std::string_view, PageWork*>> queue;
  for (auto& [name, work] : pages) {
    // This pointer into pages_ holds only until the next Get there, so `meanwhile` must not ask
    // this atlas for sprites.
    work.kept = pages_.Find(std::string(name));
    queue.emplace_back(name, &work);
  }
  std::atomic<std::size_t> next = 0;
  std::exception_ptr failure;
  std::atomic_flag failed;
  const auto worker = [&] {
    // Each index is handed out once, so a PageWork is filled by one thread alone and needs no
    // lock.
    for (std::size_t i; (i = next++) < queue.size();) {
      try {
        PageWork& work = *queue[i].second;
        if (!work.kept) work.read = ReadPage(folder_ / queue[i].first);
        const Bitmap& page = work.kept ? *work.kept : work.read;
        for (const Size& size : work.sizes) {
          work.scaled.push_back(ScaledFrom(page, *size.place, size.width, size.height));
        }
      } catch (...) {
        // The first failure takes the flag and is the one kept; the other pages are still worked
        // through.
        if (!failed.test_and_set()) failure = std::current_exception();
      }
    }
  };
  {
    // For five pages Read gets three threads, and the caller makes a fourth. The inner max covers
    // hardware_concurrency giving 0.
    const std::size_t threads = std::min(queue.size(), std::max<std::size_t>(1, most_threads));
    std::vector<std::jthread> workers;
    for (std::size_t i = 0; i < threads; ++i) {
      workers.emplace_back([&] {
        worker();
        SDL_TLSCleanup();  // what SDL keeps for a thread that it did not start
      });
    }
    meanwhile();
    worker();
  }
  // The threads have joined, so this read needs no lock. Throwing here leaves both caches as they
  // were.
  if (failure) std::rethrow_exception(failure);

  for (auto& [name, work] : queue) {
    if (!work->kept) pages_.Get(std::string(name), [&] { return std::move(work->read); });
    for (std::size_t i = 0; i < work->sizes.size(); ++i) {
      const Size& size = work->sizes[i];
      scaled_.Get({size.place, size.width, size.height, false, 0.f},
                  [&] { return std::move(work->scaled[i]); });
    }
  }
}

const Bitmap& Atlas::Page(const std::string& name) {
  return pages_.Get(name, [&] { return ReadPage(folder_ / name); });
}

}  // namespace happo

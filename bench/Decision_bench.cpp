// The keyboard hook's decision on the portable core: the search for the exchange screen in a
// window of 1600 x 1200 showing the game fitted, sharp or smoothed by either filter, on the
// exchange screen and on another screen. The picture is rendered before the timing starts,
// so a read costs what a read from a copied frame costs. A picture new to the look: every
// read through a filter solved (the systems kept from earlier keys are there); the picture
// of the key before: the reads kept since are taken.
#include <benchmark/benchmark.h>

#include "automation/ExchangeScreen.h"
#include "bench/FullPositions.h"
#include "bench/RenderedWindow.h"
#include "picture/KeptReads.h"

namespace {

enum class TPicture { New, AsBefore };

void Decide(benchmark::State& state, TPictureFilter shown, bool exchange, TPicture picture)
{
    TStandInWindow window;
    window.Logging = false;
    FillArmies(window.Model.Left, window.Model.Right);
    window.Model.Showing = exchange;
    window.Client = {1600, 1200};
    window.Scaling = {true, false, TPixelMapping::Centre, shown};
    TRenderedWindow rendered(window);
    TGameLook look = LookAtGame(rendered, window.Title.c_str(), true);
    rendered.EndRead();
    for (auto _ : state) {
        if (picture == TPicture::New)
            ForgetKeptReads();
        look = LookAtGame(rendered, window.Title.c_str(), true);
        rendered.EndRead();
    }
    state.counters["found"] = look.ExchangeScreen ? 1 : 0;
}

const TPictureFilter Sharp = TPictureFilter::Sharp, CatmullRom = TPictureFilter::CatmullRom,
                     Bilinear = TPictureFilter::Bilinear;

BENCHMARK_CAPTURE(Decide, ExchangeSharp, Sharp, true, TPicture::New)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decide, OtherSharp, Sharp, false, TPicture::New)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decide, ExchangeCatmullRomNew, CatmullRom, true, TPicture::New)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decide, ExchangeCatmullRomAsBefore, CatmullRom, true, TPicture::AsBefore)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decide, OtherCatmullRomNew, CatmullRom, false, TPicture::New)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decide, OtherCatmullRomAsBefore, CatmullRom, false, TPicture::AsBefore)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decide, ExchangeBilinearNew, Bilinear, true, TPicture::New)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decide, ExchangeBilinearAsBefore, Bilinear, true, TPicture::AsBefore)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decide, OtherBilinearNew, Bilinear, false, TPicture::New)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Decide, OtherBilinearAsBefore, Bilinear, false, TPicture::AsBefore)->Unit(benchmark::kMicrosecond);

}  // namespace

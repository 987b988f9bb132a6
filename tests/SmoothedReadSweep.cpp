// The long sweep of smoothed pictures, run by hand rather than by CTest (the test run reads a
// probe or two of a hundred pictures per setup, tests/SmoothedReads_test.cpp): every factor,
// fitted and stretched, both filters, the three renderers, the three kinds of art, many
// pictures of many probes each. Prints, per setup, how many probes read of each kind of art
// and every probe read as another colour or from outside the area announced; exits 1 if any.
//
//   smoothed_read_sweep [pictures [probes [first picture]]]   (default 100 10 1)
#include <cstdio>
#include <cstdlib>

#include "tests/SmoothedPictures.h"

int main(int argc, char** argv)
{
    unsigned pictures = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 100;
    int probes = argc > 2 ? std::atoi(argv[2]) : 10;
    unsigned first = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
    const char* arts[] = {"fine", "flat", "clipped"};
    const char* renderers[] = {"exact", "level off", "8-bit"};
    long reads = 0, known = 0, faults = 0;
    for (int width : {880, 1000, 1024, 1200, 1280, 1440, 1600, 1920, 2400})
        for (bool stretch : {false, true}) {
            TScaledPlacement placement = SweptPlacement(width, stretch);
            for (TPictureFilter filter : {TPictureFilter::CatmullRom, TPictureFilter::Bilinear})
                for (TRenderer renderer : {TRenderer::Exact, TRenderer::LevelOff, TRenderer::EightBit}) {
                    const char* filterName = filter == TPictureFilter::CatmullRom ? "Catmull-Rom" : "bilinear";
                    long read[3] = {}, settled[3] = {};
                    for (unsigned seed = first; seed < first + pictures; ++seed) {
                        int art = static_cast<int>(seed % 3);
                        TGeneratedPicture picture(seed, static_cast<TArt>(art), probes);
                        TSmoothedWindow window(picture, placement, filter, renderer, seed);
                        TScaledScreen screen(window, placement, filter);
                        for (std::size_t i = 0; i < picture.Probes.size(); ++i) {
                            TProbeRead probe = ReadProbe(screen, window, picture, i);
                            ++read[art];
                            settled[art] += probe.Colour != CLR_UNKNOWN ? 1 : 0;
                            if (probe.AnotherColour || probe.Outside) {
                                ++faults;
                                TGamePoint p = picture.Probes[i];
                                std::printf("  %s: %dx%d %s %s seed %u probe %zu (%d, %d) read %06lx, drawn %06lx\n",
                                            probe.AnotherColour ? "ANOTHER COLOUR" : "OUTSIDE THE AREA",
                                            placement.X.Size, placement.Y.Size, filterName,
                                            renderers[static_cast<int>(renderer)], seed, i, p.X, p.Y,
                                            static_cast<unsigned long>(probe.Colour),
                                            static_cast<unsigned long>(picture.ProbeColours[i]));
                            }
                        }
                    }
                    std::printf("%4dx%-4d %-11s %-9s", placement.X.Size, placement.Y.Size, filterName,
                                renderers[static_cast<int>(renderer)]);
                    for (int art = 0; art < 3; ++art) {
                        std::printf("  %s %ld/%ld", arts[art], settled[art], read[art]);
                        reads += read[art];
                        known += settled[art];
                    }
                    std::printf("\n");
                    std::fflush(stdout);
                }
        }
    std::printf("%ld probes read, %ld of them known, %ld read as another colour or from outside the area\n", reads,
                known, faults);
    return faults == 0 ? 0 : 1;
}

// The exchange screen scaled into the client area, as graphics wrappers show the game's
// 800 x 600 picture in a larger window or on the whole monitor: where the scaled picture
// may lie, and which client pixels show which game pixel under the two ways
// nearest-neighbour scalers map pixels.
#pragma once

// How a scaler picks the game pixel a client pixel shows. Centre: client pixel d shows game
// pixel floor((d + 0.5) / s), sampling at the pixel's centre as graphics cards do. Edge:
// floor(d / s), as a plain stretch of rows and columns does. At whole factors they agree.
enum class TPixelMapping { Centre, Edge };

// One direction of a scaled picture: game pixels 0 .. Game - 1 drawn over client pixels
// Start .. Start + Size - 1, so the factor is Size / Game.
struct TScaledAxis {
    int Start = 0;
    int Size = 800;
    int Game = 800;
    TPixelMapping Mapping = TPixelMapping::Centre;
};

// The client pixels that show one game pixel: First .. Last, both included.
struct TPixelSpan {
    int First = 0;
    int Last = 0;
};

// The game pixel client pixel `d` shows (may lie outside the picture: below 0 or at Game
// and beyond).
int GamePixelAt(const TScaledAxis& axis, int d);
// The client pixels that show game pixel `g`; never empty while the factor is at least 1.
TPixelSpan ClientPixelsOf(const TScaledAxis& axis, int g);
// The client pixel that stands for game pixel `g`: the middle of the pixels showing it, where
// a probe is read and a player would click.
int ClientPixelFor(const TScaledAxis& axis, int g);
// The client pixels a bilinear filter fills from game pixels g - 2 .. g + 2 alone (their
// sampling point lies between the centres of g - 2 and g + 2, sampled as the mapping
// says): if all of them show one colour, that is game pixel g's colour. They reach past
// the centres of g's neighbours, where a filter that spreads g over its neighbours (as a
// blurring one does, even at factors near 1) has all but left it, so that a blend of g with
// them cannot show the same bytes all over.
TPixelSpan SmoothedPixelsOf(const TScaledAxis& axis, int g);

// The 800 x 600 picture scaled into the client area in both directions.
struct TScaledPlacement {
    TScaledAxis X;
    TScaledAxis Y;
};

// Whether client point (x, y) shows a pixel of the game's picture, not the bars around it.
inline bool InPicture(const TScaledPlacement& picture, int x, int y)
{
    int gx = GamePixelAt(picture.X, x), gy = GamePixelAt(picture.Y, y);
    return gx >= 0 && gy >= 0 && gx < picture.X.Game && gy < picture.Y.Game;
}

// The 800 x 600 picture fitted into a client area of `width` x `height` (one factor, the
// picture centred with bars on two sides, sizes rounded down) and stretched over all of it.
TScaledPlacement FittedPlacement(int width, int height, TPixelMapping mapping);
TScaledPlacement StretchedPlacement(int width, int height, TPixelMapping mapping);
// The 800 x 600 picture fitted as the most used wrapper rounds its viewport: one size
// rounded to the nearest pixel, the other derived from it and rounded again, each half of
// the client area less each half of the picture, both rounded down; `flipped`: the top
// counted from the bottom, as OpenGL places its viewport.
TScaledPlacement WrapperFittedPlacement(int width, int height, TPixelMapping mapping, bool flipped);

// The most placements ScaledPlacements gives.
constexpr int MostScaledPlacements = 8;

// The scaled placements worth trying in a client area of `width` x `height`, in order:
// fitted (one factor, the picture centred with bars on two sides), then stretched to the
// whole area (a factor per direction), then fitted with the wrapper's rounding, upright and
// flipped, each with centre then edge mapping; a placement is
// left out when it repeats an earlier one (a whole factor maps alike either way; a 4:3 area
// fits and stretches alike), when a factor lies outside 1 .. 3, or when the picture would
// be the unscaled 800 x 600 one, which the plain placements cover. Returns how many were
// written (0 to MostScaledPlacements).
int ScaledPlacements(int width, int height, TScaledPlacement placements[MostScaledPlacements]);

// The exchange run's look after its first presses that must show: it goes on only when the
// screen shows the whole state those presses must make, tells no change seen only
// when it still shows the state before them, and otherwise tells the result unconfirmed.
#include <gtest/gtest.h>

#include <vector>

#include "automation/ExchangeRun.h"

namespace {

// A screen that shows one picture per look: proof point i lies at (i, 0) and shows
// Looks[look][i]. LookAgain moves on to the next picture while there is one.
class TPictures : public TScreen {
public:
    std::vector<std::vector<COLORREF>> Looks;
    size_t At = 0;
    int Reads = 0;

    COLORREF PixelAt(int x, int) override
    {
        ++Reads;
        return Looks[At][x];
    }
    TPressResult PressAt(int, int) override { return TPressResult::Taken; }
    bool LookAgain() override
    {
        if (At + 1 >= Looks.size())
            return false;
        ++At;
        return true;
    }
};

const COLORREF Shared = 0x102030, A = 0x4080c0, B = 0xc08040, C = 0x18345a, Other = 0x50a0f0;
const COLORREF U = CLR_UNKNOWN;

// Point 0 shows the same before and after (stacks that share a colour there, first of all
// so that comparing point 0 alone shows), point 1 goes from A to B, point 2 from C to
// anything but C (a marker leaving an empty left slot, which has no colour of its own).
TProof ThreePoints()
{
    TProof proof;
    proof.Add({0, 0}, Shared, Shared);
    proof.Add({1, 0}, A, B);
    proof.AddAnyBut({2, 0}, C, C);
    return proof;
}

struct TLookCase {
    const char* Name;
    std::vector<std::vector<COLORREF>> Looks;
    bool GoesOn;
    TExchangeEnd End;
    // The look that decided (0-based).
    size_t DecidedAt;
};

void PrintTo(const TLookCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ProofLook : public testing::TestWithParam<TLookCase> {};

TEST_P(ProofLook, DecidesByTheWholeState)
{
    const TLookCase& c = GetParam();
    TPictures screen;
    screen.Looks = c.Looks;
    TExchangeRun run(screen);
    EXPECT_EQ(run.AwaitProof(ThreePoints()), c.GoesOn);
    EXPECT_EQ(run.Result.End, c.End);
    EXPECT_EQ(screen.At, c.DecidedAt);
    // Once looked for, the proof is not looked for again.
    EXPECT_FALSE(run.WantsProof());
    int reads = screen.Reads;
    EXPECT_TRUE(run.AwaitProof(ThreePoints()));
    EXPECT_EQ(screen.Reads, reads);
}

using E = TExchangeEnd;
const TLookCase LookCases[] = {
    {"MadeAtOnce", {{Shared, B, Other}}, true, E::Done, 0},
    // A smoothed picture may read a changed point as unknown: beside a changed point read
    // as made it stands, but unknown reads alone never prove the presses made, and they do
    // not show the state before either.
    {"UnknownBesideMade", {{Shared, B, U}}, true, E::Done, 0},
    {"UnknownWhereEveryChangeLies", {{Shared, U, U}}, false, E::Unconfirmed, 0},
    {"AllUnknown", {{U, U, U}}, false, E::Unconfirmed, 0},
    {"UnknownThenMade", {{Shared, U, U}, {Shared, B, Other}}, true, E::Done, 1},
    {"MadeAtTheThirdLook", {{Shared, A, C}, {Shared, A, C}, {Shared, B, Other}}, true, E::Done, 2},
    // Every look as before: thrown away, and told so after the last look.
    {"StillAsBefore", {{Shared, A, C}, {Shared, A, C}, {Shared, A, C}}, false, E::NoChangeSeen, 2},
    // One point made, another as before: neither state.
    {"PartMade", {{Shared, B, C}, {Shared, B, C}}, false, E::Unconfirmed, 1},
    {"AnotherColour", {{Shared, Other, Other}}, false, E::Unconfirmed, 0},
    {"SharedPointOtherwise", {{Other, B, Other}}, false, E::Unconfirmed, 0},
    {"UnknownBesideBefore", {{Shared, U, C}}, false, E::Unconfirmed, 0},
    // The last look decides: a picture on its way first shows the state before.
    {"BeforeThenPart", {{Shared, A, C}, {Shared, B, C}}, false, E::Unconfirmed, 1},
    // A point that cannot be read shows nothing the presses must make.
    {"Unreadable", {{Shared, CLR_INVALID, Other}}, false, E::Unconfirmed, 0},
    {"UnreadableWhereAnyButIsMade", {{Shared, B, CLR_INVALID}}, false, E::Unconfirmed, 0},
};

INSTANTIATE_TEST_SUITE_P(Looks, ProofLook, testing::ValuesIn(LookCases),
    [](const testing::TestParamInfo<TLookCase>& info) { return std::string(info.param.Name); });

// Two slots, two points each: every slot the presses must change has to show its change at a
// point read as a colour. An unknown read beside such a point stands; a slot read unknown
// wherever it changes shows nothing of the presses (taken in part, they may have left it as
// before, or empty).
TEST(ProofLook, EachSlotShowsItsChangeAtAPointReadAsAColour)
{
    TProof proof;
    proof.Add({0, 0}, A, B, 1);
    proof.Add({1, 0}, Shared, Shared, 1);
    proof.Add({2, 0}, C, Other, 2);
    proof.Add({3, 0}, A, B, 2);
    struct TSeen {
        std::vector<COLORREF> Look;
        TProofShows Shows;
    };
    const TSeen seen[] = {
        {{B, Shared, Other, B}, TProofShows::Made},
        {{B, U, Other, U}, TProofShows::Made},
        {{B, Shared, U, U}, TProofShows::Neither},
        {{U, U, Other, B}, TProofShows::Neither},
        {{U, U, U, U}, TProofShows::Neither},
        {{A, Shared, C, A}, TProofShows::Before},
        {{B, Shared, C, A}, TProofShows::Neither},
    };
    for (const TSeen& s : seen) {
        TPictures screen;
        screen.Looks = {s.Look};
        EXPECT_EQ(ProofShows(screen, proof), s.Shows) << &s - seen;
    }
}

// A proof none of whose points must change is passed over unread: the run waits for the next.
TEST(ProofLook, APointLeftAsItWasIsNoProof)
{
    TProof proof;
    proof.Add({0, 0}, A, A, 1);
    proof.AddAnyBut({1, 0}, Shared, C, 2);
    EXPECT_FALSE(proof.Shows());
    TPictures screen;
    screen.Looks = {{A, Shared}};
    TExchangeRun run(screen);
    EXPECT_TRUE(run.AwaitProof(proof));
    EXPECT_EQ(screen.Reads, 0);
    EXPECT_TRUE(run.WantsProof());
    // Pressed and never proved: told as unconfirmed, not done.
    run.Press({5, 5});
    run.Close();
    EXPECT_EQ(run.Result.End, E::Unconfirmed);
}

// A run that only counts the presses ahead looks at nothing.
TEST(ProofLook, NotWantedReadsNothing)
{
    TPictures screen;
    screen.Looks = {{Shared, A, C}};
    TExchangeRun run(screen, false);
    EXPECT_FALSE(run.WantsProof());
    EXPECT_TRUE(run.AwaitProof(ThreePoints()));
    EXPECT_EQ(screen.Reads, 0);
    EXPECT_EQ(run.Result.End, E::Done);
}

// A proof holds at most two army slots' probes: a point past them is left out, and nothing
// is written past the proof's own points.
TEST(Proof, HoldsAtMostItsPoints)
{
    TProof proof;
    for (int i = 0; i < TProof::Most + 3; ++i)
        proof.Add({i, 100 + i}, 0x102030, 0x302010);
    EXPECT_EQ(proof.Count, TProof::Most);
    EXPECT_EQ(proof.Points[TProof::Most - 1].Point.X, TProof::Most - 1);
    TRect area = proof.Area();
    EXPECT_EQ(area.Right, TProof::Most);
    EXPECT_EQ(area.Bottom, 100 + TProof::Most);
}

}  // namespace

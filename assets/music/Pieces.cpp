/*
 * Builds the program's sixteen background pieces as plain data, and backgroundPieces returns them
 * in the order of their numbers. Each function fills a Piece with tempo, meter and key, a list of
 * Voices, named sections and a form. The helpers tune, backing and drums each set only the Voice
 * fields that kind of voice uses: a melody voice gets a gate and a fixed pan, a backing voice a
 * Figure and a low note, and the drums a groove on DrumChannel. Melodies and chords are written as
 * text, with notes such as "Bb4/4.", chord names, and bars split by "|". Each section's parts are
 * keyed by the name of a voice in the same piece.
 */
#include "Pieces.h"

namespace quillora::music {

namespace {

// General MIDI programs, counted from 0.
enum Program {
    // The values are zero-based: AltoSax = 65 is number 66 in the one-based General MIDI program
    // list.
    GrandPiano = 0,
    ElectricPiano = 4,
    Celesta = 8,
    MusicBox = 10,
    Marimba = 12,
    NylonGuitar = 24,
    SteelGuitar = 25,
    AcousticBass = 32,
    FingerBass = 33,
    FretlessBass = 35,
    Violin = 40,
    Cello = 42,
    Contrabass = 43,
    PizzicatoStrings = 45,
    Harp = 46,
    Strings = 48,
    SlowStrings = 49,
    FrenchHorn = 60,
    AltoSax = 65,
    Oboe = 68,
    Clarinet = 71,
    Flute = 73,
    Shakuhachi = 77,
    WarmPad = 89,
    Koto = 107,
};

// General MIDI drum keys.
enum Drum {
    // These are keys of the General MIDI percussion map, for example 36 for the bass drum, 38 for
    // the acoustic snare and 42 for the closed hi-hat.
    Kick = 36,
    SideStick = 37,
    Snare = 38,
    ClosedHat = 42,
    Tambourine = 54,
    Shaker = 70,
};

// Leaves figure at its Voice default and fixes pan at 60, just left of the 64 centre that backing
// uses by default. gate defaults to 0.92, and most pieces pass a larger value such as 0.96.
Voice tune(std::string name, int channel, int program, int velocity, double gate = 0.92)
{
    Voice v;
    v.name = std::move(name);
    v.channel = channel;
    v.program = program;
    v.velocity = velocity;
    v.gate = gate;
    v.pan = 60;
    return v;
}

// Leaves gate at its Voice default. volume stays 0 unless the caller passes one; the Pad and
// string voices pass 80 to 90.
Voice backing(std::string name, int channel, int program, Figure figure, int low, int velocity, int pan = 64,
              int volume = 0)
{
    Voice v;
    v.name = std::move(name);
    v.channel = channel;
    v.program = program;
    v.figure = figure;
    v.low = low;
    v.velocity = velocity;
    v.pan = pan;
    v.volume = volume;
    return v;
}

Voice drums(std::vector<std::pair<int, std::string>> groove, int velocity)
{
    Voice v;
    v.name = "Drums";
    // The channel is always DrumChannel, so callers never choose one. The name "Drums" is how
    // sections refer to this voice, as in {"Drums"} in throughWindAndRain.
    v.channel = DrumChannel;
    v.figure = Figure::Drums;
    v.velocity = velocity;
    v.volume = 86;
    v.groove = std::move(groove);
    return v;
}

// A soft, even groove for the pieces in four that have drums.
const std::vector<std::pair<int, std::string>> softGroove{
    {Kick, "x.......x.o....."}, {SideStick, "....x.......x..."}, {ClosedHat, "o.o.o.o.o.o.o.o."}};

Piece goldenOldies()
{
    Piece p;
    p.number = 1;
    p.title = "国外流行金曲";
    p.tempo = 86;
    // A negative count means flats: -1 is one flat, which fits the F, Dm and Bb chords.
    p.keySharps = -1;
    p.voices = {tune("Melody (alto sax)", 0, AltoSax, 76),
                backing("Electric piano", 1, ElectricPiano, Figure::Arpeggio, 41, 50, 44),
                backing("Bass", 2, FingerBass, Figure::Bass, 29, 66),
                backing("Strings", 3, Strings, Figure::Pad, 60, 42, 84, 85), drums(softGroove, 58)};
    // Each bar fills four quarters; "Bb4/4. A4/8 G4/4 F4/4" is 1.5 + 0.5 + 1 + 1. The eight bars
    // line up with the eight chords of section A.
    const std::string a = "C5/4 A4/8 C5/8 D5/4 C5/4 | A4/2 r/8 F4/8 G4/8 A4/8 | Bb4/4. A4/8 G4/4 F4/4 | "
                          "G4/2. r/4 | C5/4 A4/8 C5/8 F5/4 E5/8 D5/8 | D5/2 r/8 D5/8 E5/8 F5/8 | "
                          "G5/4 F5/8 D5/8 C5/4 Bb4/8 G4/8 | F4/2. r/4";
    // Each section holds, in order: its name, its chords bar by bar, its parts keyed by voice
    // name, a second part map, a list of voice names and a final number. Sections leave the
    // trailing fields out when not needed; here the intro gives -6 and B gives 4.
    p.sections = {
        {"I", "F | Dm | Bb | C7", {}, {}, {"Strings"}, -6},
        {"A", "F | Dm | Bb | C7 | F | Dm | Bb C7 | F", {{"Melody (alto sax)", a}}},
        {"B",
         "Bb | C | Am | Dm | Gm | C | Bb | C7",
         {{"Melody (alto sax)", "D5/4. C5/8 Bb4/4 A4/4 | G4/4 A4/8 Bb4/8 C5/2 | E5/4. D5/8 C5/4 A4/4 | "
                                "D5/2. r/4 | D5/4 Bb4/8 D5/8 G5/4 F5/8 E5/8 | E5/2 C5/4 r/4 | "
                                "F5/4 E5/8 D5/8 C5/4 Bb4/4 | A4/4 G4/2 r/4"}},
         {},
         {},
         4},
        {"E",
         "Bb | C7 | F | F!",
         {{"Melody (alto sax)", "D5/4 C5/4 Bb4/4 D5/4 | C5/2 G4/4 Bb4/4 | A4/1 | F4/1"}}},
    };
    // Lists the sections by name in playing order. Every name matches a section defined above, and
    // A is named three times, so its data is used for each repeat.
    p.form = "I A A B A E";
    p.loudness = -2;
    return p;
}

Piece halfDreaming()
{
    Piece p;
    p.number = 2;
    p.title = "半梦半醒之间";
    p.tempo = 72;
    p.keySharps = 2;
    // Keeping the voice name in one string makes the Voice and the part keys below always match.
    const std::string lead = "Melody (electric piano)";
    p.voices = {tune(lead, 0, ElectricPiano, 74, 0.96),
                backing("Harp", 1, Harp, Figure::Arpeggio, 50, 50, 40),
                backing("Pad", 2, WarmPad, Figure::Pad, 57, 46, 88, 80),
                backing("Bass", 3, FretlessBass, Figure::Bass, 28, 60)};
    // A note marked ~ still counts its own length: "D5/4 C#5/8 B4/8~ B4/2" is 1 + 0.5 + 0.5 + 2
    // quarters.
    const std::string a =
        "A4/4 F#5/4. E5/8 D5/4 | D5/4 C#5/8 B4/8~ B4/2 | G4/8 B4/8 D5/8 F#5/8~ F#5/4 E5/4 | "
        "E5/2. r/4 | A4/4 F#5/4. G5/8 A5/4 | A5/8 G5/8 F#5/4 C#5/4 E5/4 | "
        "D5/4. E5/8 B4/4 G4/4 | A4/1";
    p.sections = {
        {"I", "Dmaj7 | Asus4 A", {}, {}, {"Pad"}, -4},
        {"A", "Dmaj7 | Bm7 | Gmaj7 | A7sus4 A | Dmaj7 | F#m7 | Gmaj7 Em7 | Asus4 A", {{lead, a}}},
        {"B",
         "Bm | G | D/F# | A | Bm | Em7 | Gmaj7 | Asus4 A",
         {{lead, "F#5/2 E5/8 D5/8 C#5/8 D5/8 | B4/2. r/8 G4/8 | A4/4 D5/4 F#5/4 A5/4 | G5/4. F#5/8 E5/2 | "
                 "F#5/4 B5/4 A5/4 F#5/4 | G5/4. F#5/8 E5/4 B4/4 | D5/4 C#5/8 D5/8 F#5/4 E5/4 | "
                 "E5/2 C#5/4 A4/4"}},
         {},
         {},
         4},
        {"E",
         "Gmaj7 | A7sus4 | Dmaj7 | D!",
         {{lead, "B4/4 D5/4 F#5/4 E5/4 | E5/2 C#5/4 A4/4 | D5/1 | D5/1"}}},
    };
    p.form = "I A B A E";
    p.volume = 106;
    return p;
}

Piece longLife()
{
    Piece p;
    p.number = 3;
    p.title = "但愿人长久";
    p.tempo = 64;
    p.keySharps = 2;
    const std::string lead = "Flute";
    p.voices = {tune(lead, 0, Flute, 74, 0.96), backing("Harp", 1, Harp, Figure::Arpeggio, 50, 54, 44),
                backing("Strings", 2, SlowStrings, Figure::Pad, 55, 40, 84, 85),
                backing("Cello", 3, Cello, Figure::Bass, 38, 52, 70)};
    // The melody keeps to the five notes of the pentatonic scale on D.
    const std::string a = "A4/4. B4/8 D5/4 E5/8 F#5/8 | E5/4. D5/8 B4/2 | B4/4 D5/8 E5/8 D5/4 B4/8 A4/8 | "
                          "A4/2. r/4 | F#5/4. A5/8 F#5/4 E5/8 D5/8 | E5/4 F#5/8 E5/8 B4/2 | "
                          "B4/8 A4/8 B4/8 D5/8 E5/4 A4/4 | D5/1";
    // The intro names two voices, Strings and Cello; B's final number is 3.
    p.sections = {
        {"I", "D | Asus4", {}, {}, {"Strings", "Cello"}, -4},
        {"A", "D | Bm | G | A | D | Bm | Em7 A | D", {{lead, a}}},
        {"B",
         "Bm | F#m | G | D | Bm | G | Em | A7sus4 A",
         {{lead,
           "B5/4. A5/8 F#5/4 A5/4 | F#5/4. E5/8 A4/2 | B4/4 D5/4 E5/4. D5/8 | D5/2 r/8 D5/8 E5/8 F#5/8 | "
           "A5/4. F#5/8 E5/4 D5/4 | B4/4. D5/8 E5/4 B4/4 | D5/4 E5/8 F#5/8 E5/4 B4/4 | A4/1"}},
         {},
         {},
         3},
        {"E",
         "G | A | D | D!",
         {{lead, "B4/4 A4/8 B4/8 D5/4 E5/4 | F#5/4. E5/8 E5/2 | A4/4 B4/4 D5/4 E5/4 | D5/1"}}},
    };
    p.form = "I A B A E";
    p.volume = 106;
    return p;
}

Piece smallTown()
{
    Piece p;
    p.number = 4;
    p.title = "小城故事";
    p.tempo = 100;
    p.keySharps = 1;
    const std::string lead = "Clarinet";
    // Four pitched voices on channels 0 to 3, plus drums with their own groove in place of
    // softGroove.
    p.voices = {
        tune(lead, 0, Clarinet, 74), backing("Guitar", 1, NylonGuitar, Figure::Strum, 40, 46, 40),
        backing("Bass", 2, AcousticBass, Figure::WalkBass, 31, 62),
        backing("Strings", 3, Strings, Figure::Pad, 59, 36, 90, 80),
        drums({{Kick, "x.......x......."}, {SideStick, "....o.......o..."}, {Shaker, "o.o.o.o.o.o.o.o."}},
              54)};
    const std::string a = "D5/4 B4/8 G4/8 B4/4 D5/4 | E5/4. D5/8 B4/2 | C5/4 E5/8 D5/8 C5/4 A4/4 | "
                          "F#4/4 A4/8 C5/8 A4/2 | D5/4 B4/8 G4/8 B4/4 D5/4 | G5/4. F#5/8 E5/2 | "
                          "C5/4 E5/8 C5/8 A4/4 F#4/4 | G4/2. r/4";
    // A and A2 share the same chords and melody. They differ only in the {"Strings"} list that A
    // carries, and the form uses A2 for the later returns.
    p.sections = {
        {"I", "G | D7", {}, {}, {"Strings"}, -4},
        {"A", "G | Em | C | D7 | G | Em | Am7 D7 | G", {{lead, a}}, {}, {"Strings"}},
        {"A2", "G | Em | C | D7 | G | Em | Am7 D7 | G", {{lead, a}}},
        {"B",
         "C | G | Am | D | Bm | Em | C D | G",
         {{lead, "E5/4 G5/4 E5/4 C5/4 | D5/4. B4/8 G4/2 | A4/4 C5/8 E5/8 A5/4 G5/8 E5/8 | F#5/2. r/4 | "
                 "F#5/4 D5/8 B4/8 F#5/4 D5/4 | E5/4 G5/4 B4/2 | C5/4 E5/4 D5/4 F#5/4 | G5/2 D5/4 r/4"}},
         {},
         {},
         3},
        {"E", "C | D7 | G | G!", {{lead, "E5/4 D5/4 C5/4 E5/4 | D5/4 C5/8 B4/8 A4/2 | B4/2 A4/2 | G4/1"}}},
    };
    p.form = "I A A2 B A2 E";
    return p;
}

Piece starLegend()
{
    Piece p;
    p.number = 5;
    p.title = "星秀传说";
    p.tempo = 80;
    // In three, a bar holds three quarters: "C#5/2 B4/8 A4/8" is 2 + 0.5 + 0.5. meterDenominator
    // is left at its default.
    p.meterNumerator = 3;
    p.keySharps = 3;
    const std::string lead = "Music box";
    // Five voices on channels 0 to 4. Celesta is a melody voice with a part only in section B,
    // where it sounds together with the music box.
    p.voices = {tune(lead, 0, MusicBox, 80, 0.9), backing("Harp", 1, Harp, Figure::Arpeggio, 45, 50, 44),
                backing("Strings", 2, SlowStrings, Figure::Pad, 57, 40, 84, 85),
                tune("Celesta", 3, Celesta, 58), backing("Cello", 4, Cello, Figure::Bass, 33, 50, 70)};
    const std::string a = "E5/4 C#5/4 A4/4 | C#5/2 B4/8 A4/8 | F#4/4 A4/4 D5/4 | B4/2. | "
                          "E5/4 A5/4 G#5/8 F#5/8 | E5/2 C#5/4 | D5/8 E5/8 F#5/4 B4/4 | A4/2.";
    p.sections = {
        {"I", "A | D | A | E", {}, {}, {"Strings", "Cello"}, -4},
        {"A", "A | F#m | D | E | A | C#m | D E | A", {{lead, a}}},
        {"B",
         "F#m | D | A | E | F#m | Bm | E7 | A",
         {{lead, "A5/4. G#5/8 F#5/4 | F#5/4 E5/4 D5/4 | E5/4. C#5/8 A4/4 | B4/2. | C#5/4 F#5/4 A5/4 | "
                 "B5/4. A5/8 F#5/4 | G#5/4 E5/4 D5/4 | C#5/2."},
          {"Celesta", "C#6/2. | A5/2. | C#6/2. | B5/2. | A5/2. | F#5/2. | E5/2 D5/4 | E5/2."}},
         {},
         {},
         3},
        {"E", "D | E | A | A!", {{lead, "F#5/4 E5/4 D5/4 | B4/4 C#5/4 D5/4 | C#5/2. | A4/2."}}},
    };
    p.form = "I A A B A E";
    p.ritardandoBeats = 3;
    p.loudness = 4;
    p.volume = 110;
    return p;
}

Piece yearsLikeWater()
{
    Piece p;
    p.number = 6;
    p.title = "似水年华";
    p.tempo = 72;
    // Three flats, matching the Eb chords.
    p.keySharps = -3;
    const std::string right = "Piano (right hand)";
    p.voices = {tune(right, 0, GrandPiano, 72, 0.95),
                backing("Piano (left hand)", 1, GrandPiano, Figure::Arpeggio, 39, 48, 56),
                tune("Cello", 2, Cello, 66, 0.98),
                backing("Strings", 3, SlowStrings, Figure::Pad, 55, 34, 84, 80)};
    // Shared by A and A2, so both sections move through the same harmony while the tune passes
    // from the right hand to the cello.
    const std::string chordsA = "Eb | Cm | Ab | Bb | Eb/G | Ab | Fm7 Bb | Eb";
    // In B, two parts sound together: the right hand and a cello counter-line.
    p.sections = {
        {"I", "Eb | Bb", {}, {}, {"Strings"}, -4},
        {"A",
         chordsA,
         {{right, "G4/4 Bb4/4 Eb5/4. D5/8 | C5/2 G4/4 C5/4 | Ab4/4. Bb4/8 C5/4 Eb5/4 | D5/2. r/4 | "
                  "Bb4/4 G5/4 F5/4. Eb5/8 | Eb5/4 C5/4 Ab4/2 | Ab4/4 C5/8 Bb4/8 F4/4 D5/4 | Eb5/2. r/4"}},
         {},
         {"Strings"}},
        {"B",
         "Cm | Gm | Ab | Eb | Fm | Cm | Ab | Bb7",
         {{right,
           "Eb5/4. F5/8 G5/4 Eb5/4 | D5/2 Bb4/2 | C5/4. D5/8 Eb5/4 Ab5/4 | G5/2. r/4 | "
           "F5/4 Ab5/8 G5/8 F5/4 C5/4 | Eb5/4. D5/8 C5/2 | C5/4 Eb5/4 Ab5/4 G5/8 F5/8 | F5/2 D5/4 Bb4/4"},
          {"Cello", "G3/2 Eb3/4 G3/4 | Bb3/2 D4/2 | C4/2 Ab3/2 | Bb3/1 | Ab3/2 C4/2 | G3/2 Eb3/2 | "
                    "Eb3/4 F3/4 Ab3/4 C4/4 | D4/1"}},
         {},
         {},
         2},
        // The tune comes back in the cello, an octave down.
        {"A2",
         chordsA,
         {{"Cello", "G3/4 Bb3/4 Eb4/4. D4/8 | C4/2 G3/4 C4/4 | Ab3/4. Bb3/8 C4/4 Eb4/4 | D4/2. r/4 | "
                    "Bb3/4 G4/4 F4/4. Eb4/8 | Eb4/4 C4/4 Ab3/2 | Ab3/4 C4/8 Bb3/8 F3/4 D4/4 | Eb4/2. r/4"}}},
        {"E",
         "Ab | Bb7 | Eb | Eb!",
         {{right, "C5/4 Eb5/4 Ab5/4 G5/4 | F5/4. G5/8 F5/4 D5/4 | Eb5/2 Bb4/2 | Eb5/1"}}},
    };
    p.form = "I A B A2 E";
    p.loudness = 10;
    p.volume = 115;
    return p;
}

Piece throughWindAndRain()
{
    Piece p;
    p.number = 7;
    p.title = "风雨无阻";
    p.tempo = 92;
    p.keySharps = 2;
    // Violins is a melody voice using the Strings program. The Horn carries A and A2, and the
    // Violins carry B.
    p.voices = {
        tune("Horn", 0, FrenchHorn, 78, 0.95), tune("Violins", 1, Strings, 74, 0.98),
        backing("Guitar", 2, SteelGuitar, Figure::Strum, 40, 44, 40),
        backing("Bass", 3, FingerBass, Figure::Bass, 26, 66),
        drums({{Kick, "x.....x.x......."}, {Snare, "....o.......o..."}, {ClosedHat, "o.o.o.o.o.o.o.o."}},
              56)};
    const std::string a =
        "F#4/4 A4/4 D5/4. C#5/8 | C#5/4 B4/8 A4/8 E4/2 | F#4/4 B4/4 D5/4 F#5/4 | E5/2. r/4 | "
        "F#5/4 E5/8 D5/8 A4/4 D5/4 | C#5/4 E5/4 A5/2 | G5/4 F#5/8 E5/8 F#5/4 E5/4 | D5/2. r/4";
    const std::string chordsA = "D | A/C# | Bm | G | D | A | G A | D";
    p.sections = {
        {"I", "D | A", {}, {}, {}, -6},
        {"A", chordsA, {{"Horn", a}}, {}, {"Drums"}},
        {"A2", chordsA, {{"Horn", a}}},
        {"B",
         "G | D/F# | Em | A | G | D/F# | Em7 | A7sus4 A7",
         {{"Violins",
           "B4/4 D5/4 G5/4. F#5/8 | F#5/4 A5/4 D5/2 | E5/4 G5/8 F#5/8 E5/4 B4/4 | C#5/2. A4/4 | "
           "B4/4 D5/4 G5/4 B5/4 | A5/4. F#5/8 D5/2 | G5/4 F#5/8 E5/8 D5/4 B4/4 | E5/2 C#5/4 A4/4"}},
         {},
         {},
         3},
        {"E", "G | A | D | D!", {{"Horn", "B4/4 D5/4 G5/4 F#5/4 | E5/2 A5/4 G5/8 E5/8 | F#5/2 E5/2 | D5/1"}}},
    };
    p.form = "I A A2 B A2 E";
    p.loudness = -4;
    return p;
}

Piece sunnyRoad()
{
    Piece p;
    p.number = 8;
    p.title = "阳光路上";
    // keySharps is not set, and the chords stay around C.
    p.tempo = 108;
    const std::string lead = "Flute";
    p.voices = {
        tune(lead, 0, Flute, 74), backing("Marimba", 1, Marimba, Figure::Alberti, 55, 56, 44),
        backing("Bass", 2, AcousticBass, Figure::WalkBass, 36, 62),
        backing("Pizzicato", 3, PizzicatoStrings, Figure::Bass, 48, 44, 84),
        drums({{Kick, "x.......x......."}, {Tambourine, "....o.......o..."}, {Shaker, "o.x.o.x.o.x.o.x."}},
              52)};
    const std::string a = "E5/8 G5/8 E5/8 C5/8 D5/4 E5/4 | D5/4 B4/4 G4/2 | A4/8 C5/8 E5/8 A5/8 G5/4 E5/4 | "
                          "F5/4. E5/8 C5/2 | E5/8 G5/8 C6/8 G5/8 E5/4 G5/4 | A5/4 F5/8 A5/8 C6/4 A5/4 | "
                          "F5/4 D5/8 E5/8 D5/4 B4/4 | C5/2. r/4";
    const std::string chordsA = "C | G/B | Am | F | C | F | Dm7 G7 | C";
    p.sections = {
        {"I", "C | G", {}, {}, {"Pizzicato"}, -4},
        {"A", chordsA, {{lead, a}}, {}, {"Pizzicato"}},
        {"A2", chordsA, {{lead, a}}},
        {"B",
         "F | C/E | Dm | G | Em | Am | Dm7 | G7",
         {{lead, "A4/4 C5/4 F5/4. E5/8 | E5/4 G5/4 C5/2 | D5/4 F5/8 E5/8 D5/4 A4/4 | B4/2. G4/4 | "
                 "G4/4 B4/4 E5/4 G5/4 | A5/4. G5/8 E5/4 C5/4 | D5/4 F5/4 A5/4 F5/4 | G5/2 D5/4 B4/4"}},
         {},
         {},
         2},
        {"E",
         "F | G7 | C | C!",
         {{lead, "A5/4 G5/4 F5/4 A5/4 | G5/4 F5/8 E5/8 D5/4 B4/4 | C5/2 E5/4 G5/4 | C5/1"}}},
    };
    p.form = "I A A2 B A2 E";
    p.loudness = 2;
    p.volume = 105;
    return p;
}

// Our own romantic piano piece in the mood of the title, tune in octaves over rolling sixteenths.
Piece byTheWater()
{
    Piece p;
    p.number = 9;
    p.title = "水边的阿迪丽娜";
    p.tempo = 76;
    p.keySharps = -1;
    const std::string right = "Piano (right hand)";
    // tune has no doubling parameter, so the melody is built first, given doubling -12, and then
    // placed in voices.
    Voice melody = tune(right, 0, GrandPiano, 74, 0.96);
    melody.doubling = -12;
    // The left hand uses Figure::Arpeggio16, as the harp in aveMaria does.
    p.voices = {melody, backing("Piano (left hand)", 1, GrandPiano, Figure::Arpeggio16, 41, 44, 56),
                backing("Strings", 2, SlowStrings, Figure::Pad, 53, 34, 84, 80)};
    p.sections = {
        {"I", "F | C", {}, {}, {"Strings"}, -4},
        {"A",
         "F | Am | Bb | C | Dm | Bb | Gm7 C | F",
         {{right, "C6/4 A5/8 C6/8 F5/2 | E5/4. F5/8 G5/4 A5/4 | Bb5/4 A5/8 G5/8 D5/2 | E5/4 G5/4 C6/2 | "
                  "A5/4. G5/8 F5/4 D5/4 | D5/4 F5/8 Bb5/8 A5/4 G5/4 | G5/4 Bb5/4 E5/4. F5/8 | F5/2. r/4"}}},
        {"B",
         "Dm | Am | Bb | F | Gm | Dm | Bb | Csus4 C7",
         {{right,
           "D6/2 A5/4 F5/4 | E5/4. C5/8 A5/2 | Bb5/4 D6/4 F5/4 Bb5/4 | A5/2. r/4 | "
           "G5/4 Bb5/8 A5/8 G5/4 D5/4 | F5/4. E5/8 D5/4 A4/4 | Bb4/4 D5/4 F5/4 Bb5/4 | G5/2 E5/4 C5/4"}},
         {},
         {},
         3},
        {"E",
         "Bb | C7 | F | F!",
         {{right, "D6/4 C6/4 Bb5/4 D5/4 | E5/4 G5/4 C6/4 Bb5/4 | A5/2 G5/4 E5/4 | F5/1"}}},
    };
    p.form = "I A B A E";
    p.loudness = 18;
    p.volume = 120;
    return p;
}

// Mozart, Symphony No. 40 in G minor, K. 550: the opening theme of the first movement, counted in
// quarters, with a closing phrase and a lyrical episode in B-flat of our own.
Piece mozartForty()
{
    Piece p;
    p.number = 10;
    p.title = "莫扎特交响乐作品第40号";
    // The theme's bars hold four quarters, e.g. "D5/4 Eb5/8 D5/8 D5/4 Eb5/8 D5/8" is 1 + 0.5 + 0.5
    // + 1 + 0.5 + 0.5.
    p.tempo = 160;
    p.keySharps = -2;
    p.minor = true;
    p.voices = {
        tune("Violins", 0, Strings, 78, 0.85), backing("Violas", 1, Strings, Figure::Pulse, 55, 44, 76, 90),
        backing("Cellos and basses", 2, Contrabass, Figure::Bass, 31, 60, 60),
        tune("Flute", 3, Flute, 62, 0.85), backing("Horns", 4, FrenchHorn, Figure::Pad, 55, 36, 70, 80)};
    const std::string theme = "D5/4 Eb5/8 D5/8 D5/4 Eb5/8 D5/8 | D5/4 Bb5/4 r/4 Bb5/8 A5/8 | "
                              "G5/4 G5/8 F5/8 Eb5/4 Eb5/8 D5/8 | C5/4 C5/4 r/4 D5/8 C5/8 | "
                              "C5/4 D5/8 C5/8 C5/4 D5/8 C5/8 | C5/4 A5/4 r/4 A5/8 G5/8 | "
                              "F#5/4 F#5/8 Eb5/8 D5/4 D5/8 C5/8 | Bb4/4 Bb4/4 r/4 Bb5/8 A5/8";
    const std::string chordsTheme = "Gm | Gm | Cm | Am7b5 | Am7b5 | D7 | D7 | Gm";
    // Two eighths, one quarter long, given in the fourth field of A and A2. In A2 both Violins and
    // Flute receive it, matching the two parts that carry the theme there.
    const std::string pickup = "Eb5/8 D5/8";
    p.sections = {
        {"A", chordsTheme, {{"Violins", theme}}, {{"Violins", pickup}}, {"Horns"}},
        {"C",
         "Cm | D7 | Gm/D D7 | Gm",
         {{"Violins", "G5/4 Bb5/4 Eb5/4 G5/4 | F#5/4 A5/4 C6/4 A5/8 F#5/8 | G5/4 D5/4 C5/4 A4/4 | G4/2 r/2"}},
         {},
         {"Horns"}},
        {"B",
         "Bb | F7 | F7 | Bb | Eb | Bb/F | F7 | Bb",
         {{"Flute", "D5/2 F5/2 | Eb5/2. C5/4 | A4/4 C5/4 Eb5/4 D5/8 C5/8 | D5/2 Bb4/2 | G5/2 Bb5/4 G5/4 | "
                    "F5/4 D5/4 Bb4/2 | C5/4 Eb5/8 D5/8 C5/4 A4/4 | Bb4/2 r/2"}},
         {},
         {"Violas"},
         -6},
        // The theme again, the flute doubling the violins.
        {"A2", chordsTheme, {{"Violins", theme}, {"Flute", theme}}, {{"Violins", pickup}, {"Flute", pickup}}},
        {"E",
         "Cm | D7 | Gm | Gm!",
         {{"Violins", "Eb5/4 C5/4 Eb5/4 G5/4 | F#5/4 A5/4 D5/4 F#5/4 | G5/4 D5/4 Bb4/4 D5/4 | G4/1"}}},
    };
    // C is named twice in the form, so the closing phrase follows both the first and the second
    // statement of the theme.
    p.form = "A C B A2 C E";
    p.loudness = -6;
    p.volume = 90;
    return p;
}

// One theme through the four seasons: spring on flute and harp, summer on marimba with guitar and
// drums, autumn in the relative minor on oboe, winter on celesta.
Piece fourSeasons()
{
    Piece p;
    p.number = 11;
    p.title = "春夏秋冬";
    p.tempo = 88;
    p.keySharps = -1;
    // Built first like the melody in byTheWater, so that doubling 12 can be set before it joins
    // voices.
    Voice marimba = tune("Marimba", 3, Marimba, 70);
    marimba.doubling = 12;
    // Ten voices: nine on channels 0 to 8 and the drums on DrumChannel. Each season gives its tune
    // to a different voice.
    p.voices = {tune("Flute", 0, Flute, 74, 0.95),
                backing("Harp", 1, Harp, Figure::Arpeggio, 41, 50, 44),
                backing("Strings", 2, SlowStrings, Figure::Pad, 57, 38, 84, 85),
                marimba,
                backing("Guitar", 4, NylonGuitar, Figure::Strum, 40, 44, 40),
                backing("Bass", 5, AcousticBass, Figure::WalkBass, 33, 60),
                tune("Oboe", 6, Oboe, 72, 0.95),
                backing("Cello", 7, Cello, Figure::Bass, 36, 52, 70),
                tune("Celesta", 8, Celesta, 74),
                drums(softGroove, 50)};
    const std::string theme =
        "A4/4 C5/4 F5/4. E5/8 | E5/4 D5/8 C5/8 G4/2 | F4/4 A4/4 D5/4. C5/8 | C5/2 E5/4 r/4 | "
        "D5/4 F5/4 Bb5/4. A5/8 | A5/4 G5/8 F5/8 C5/2 | Bb4/4 D5/4 G5/4 E5/4 | F5/2. r/4";
    const std::string chords = "F | C/E | Dm | Am | Bb | F/A | Gm7 C7 | F";
    // Summer and Autumn share nothing but the form. Autumn has its own chords and Oboe part in D
    // minor, while Spring, Summer and Winter reuse chords and theme and differ in lead voice, name
    // list and final number.
    p.sections = {
        {"Spring", chords, {{"Flute", theme}}, {}, {"Guitar", "Bass", "Cello", "Drums"}},
        {"Summer", chords, {{"Marimba", theme}}, {}, {"Harp", "Cello", "Strings"}, 2},
        {"Autumn",
         "Dm | A/C# | Bb | F | Gm | Dm/F | Em7b5 A7 | Dm",
         {{"Oboe", "F4/4 A4/4 D5/4. C#5/8 | C#5/4 Bb4/8 A4/8 E4/2 | D4/4 F4/4 Bb4/4. A4/8 | A4/2 C5/4 r/4 | "
                   "Bb4/4 D5/4 G5/4. F5/8 | F5/4 E5/8 D5/8 A4/2 | G4/4 Bb4/4 E5/4 C#5/4 | D5/2. r/4"}},
         {},
         {"Guitar", "Bass", "Drums"}},
        {"Winter", chords, {{"Celesta", theme}}, {}, {"Guitar", "Bass", "Cello", "Drums"}, -6},
        {"E",
         "Bb | C7 | F | F!",
         {{"Celesta", "D5/4 F5/4 Bb5/4 A5/4 | G5/4 E5/4 C5/4 E5/4 | F5/2 A5/2 | F5/1"}},
         {},
         {"Guitar", "Bass", "Drums"},
         -6},
    };
    p.form = "Spring Summer Autumn Winter E";
    p.loudness = 6;
    p.volume = 110;
    return p;
}

// Beethoven, Bagatelle in A minor WoO 59: the rondo theme and its first episode, both hands written out.
Piece furElise()
{
    Piece p;
    p.number = 12;
    p.title = "致爱丽丝";
    p.tempo = 66;
    // meterNumerator 3 over meterDenominator 8: each bar holds three eighths, e.g. "B4/8 r/16 E4
    // G#4 B4" starts with one eighth and a sixteenth rest.
    p.meterNumerator = 3;
    p.meterDenominator = 8;
    p.minor = true;
    const std::string right = "Piano (right hand)";
    const std::string left = "Piano (left hand)";
    // Both hands are melody voices on the same GrandPiano program, on channels 0 and 1; the chord
    // texts of all sections are empty.
    p.voices = {tune(right, 0, GrandPiano, 70, 0.95), tune(left, 1, GrandPiano, 56, 0.95)};
    // Overrides the pan of 60 that tune sets, for the left hand only.
    p.voices[1].pan = 54;
    // head is seven bars and ends with "| ", so each ending only appends its eighth bar;
    // firstEnding and secondEnding differ in that last bar alone.
    const std::string head = "E5/16 D#5 E5 B4 D5 C5 | A4/8 r/16 C4 E4 A4 | B4/8 r/16 E4 G#4 B4 | "
                             "C5/8 r/16 E4 E5 D#5 | E5/16 D#5 E5 B4 D5 C5 | A4/8 r/16 C4 E4 A4 | "
                             "B4/8 r/16 D4 C5 B4 | ";
    const std::string leftHead =
        "r/4. | A2/16 E3 A3 r/16 r/8 | E2/16 E3 G#3 r/16 r/8 | A2/16 E3 A3 r/16 r/8 | "
        "r/4. | A2/16 E3 A3 r/16 r/8 | E2/16 E3 G#3 r/16 r/8 | ";
    const std::string firstEnding = head + "A4/8 r/8 E5/16 D#5";
    const std::string secondEnding = head + "A4/8 r/16 B4 C5 D5";
    const std::string leftEnding = leftHead + "A2/16 E3 A3 r/16 r/8";
    p.sections = {
        {"A1", "", {{right, firstEnding}, {left, leftEnding}}, {{right, "E5/16 D#5/16"}}},
        {"A1b", "", {{right, firstEnding}, {left, leftEnding}}},
        {"A2", "", {{right, secondEnding}, {left, leftEnding}}},
        {"B",
         "",
         {{right, "E5/8. G4/16 F5 E5 | D5/8. F4/16 E5 D5 | C5/8. E4/16 D5 C5 | B4/8 r/16 E4 E5 r | "
                  "r/16 E5 E6 r r D#5 | E5/16 r r D#5 E5 D#5"},
          {left, "C3/16 G3 C4 r/16 r/8 | G2/16 G3 B3 r/16 r/8 | A2/16 E3 A3 r/16 r/8 | "
                 "E2/16 E3 E4 r/16 r/8 | r/4. | r/4."}}},
        {"A3", "", {{right, head + "A4/4."}, {left, leftHead + "A2/16 E3 A3/4"}}},
    };
    // A1 and A1b hold the same parts; A1b also drops the second part map that A1 carries.
    p.form = "A1 A2 B A1b A2 B A3";
    p.ritardandoBeats = 3;
    p.loudness = 24;
    p.volume = 127;
    return p;
}

Piece southOfTheRiver()
{
    Piece p;
    p.number = 13;
    p.title = "望江南";
    p.tempo = 66;
    p.keySharps = 1;
    // One sharp with minor set; the chords centre on Em.
    p.minor = true;
    const std::string lead = "Shakuhachi";
    p.voices = {tune(lead, 0, Shakuhachi, 76, 0.96), backing("Koto", 1, Koto, Figure::Arpeggio, 40, 56, 44),
                backing("Strings", 2, SlowStrings, Figure::Pad, 52, 36, 84, 80),
                backing("Cello", 3, Cello, Figure::Bass, 40, 50, 70)};
    // Five notes only, E G A B D, and the phrases come to rest on E.
    const std::string a = "E5/4. G5/8 E5/4 D5/8 B4/8 | D5/4. E5/8 G4/2 | A4/4 B4/8 D5/8 E5/4 D5/8 B4/8 | "
                          "B4/2. r/4 | A4/4. B4/8 D5/4 E5/4 | G5/4. A5/8 G5/4 E5/8 D5/8 | "
                          "E5/4 D5/8 B4/8 A4/4 D5/4 | E5/1";
    p.sections = {
        {"I", "Em | D", {}, {}, {"Strings", "Cello"}, -4},
        {"A", "Em | G | Am7 | Em | D | G | Am7 Bm7 | Em", {{lead, a}}},
        {"B",
         "G | D | Am7 | Em | G | D | Am7 Bm7 | Em",
         {{lead, "B5/4. A5/8 G5/4 E5/4 | D5/4 E5/8 D5/8 A4/2 | A4/4 B4/8 A4/8 G4/4 E4/4 | B4/2. r/4 | "
                 "G5/4. A5/8 B5/4 D6/8 B5/8 | A5/4. G5/8 D5/2 | E5/4 G5/8 E5/8 D5/4 B4/4 | E5/2. r/4"}},
         {},
         {},
         3},
        {"E",
         "Am7 | Bm7 | Em | Em!",
         {{lead, "A4/4 B4/4 D5/4 E5/4 | D5/4. B4/8 A4/4 B4/4 | E5/2. D5/8 B4/8 | E5/1"}}},
    };
    p.form = "I A B A E";
    p.volume = 108;
    return p;
}

Piece keepThisTime()
{
    Piece p;
    p.number = 14;
    p.title = "留住这时光";
    p.tempo = 138;
    p.meterNumerator = 3;
    p.keySharps = -2;
    // The Piano uses Figure::Waltz over 3/4 bars; the B section moves the tune from Violin to
    // Flute.
    p.voices = {tune("Violin", 0, Violin, 74, 0.95),
                backing("Piano", 1, GrandPiano, Figure::Waltz, 38, 50, 50),
                backing("Bass", 2, Contrabass, Figure::Bass, 34, 52, 64), tune("Flute", 3, Flute, 70, 0.95)};
    // Section A has sixteen chords and sixteen melody bars, twice the eight of most sections in
    // these pieces.
    p.sections = {
        {"I", "Bb | F7", {}, {}, {}, -4},
        {"A",
         "Bb | Bb | Gm | Gm | Cm | F7 | Bb | F7 | Bb | Bb | Eb | Eb | Bb/F | F7 | Bb | Bb",
         {{"Violin",
           "F4/4 Bb4/4 D5/4 | F5/2 Eb5/4 | D5/2. | D5/4 C5/4 Bb4/4 | Eb5/2 G5/4 | F5/4 Eb5/4 C5/4 | "
           "D5/2. | C5/2 r/4 | F4/4 Bb4/4 D5/4 | F5/2 Bb5/4 | G5/2. | G5/4 F5/4 Eb5/4 | D5/2 F5/4 | "
           "Eb5/4 D5/4 C5/4 | Bb4/2. | Bb4/2 r/4"}}},
        {"B",
         "Eb | F | D7 | Gm | Cm | F7 | Bb | F7",
         {{"Flute",
           "Bb4/4 Eb5/4 G5/4 | A5/2 F5/4 | F#5/4 A5/4 C6/4 | Bb5/2. | G5/4 Eb5/4 C5/4 | A4/4 C5/4 Eb5/4 | "
           "D5/2 F5/4 | C5/2."}},
         {},
         {},
         -2},
        {"E", "Eb | F7 | Bb | Bb!", {{"Violin", "G5/4 F5/4 Eb5/4 | D5/4 C5/4 A4/4 | Bb4/2.~ | Bb4/2."}}},
    };
    p.form = "I A B A E";
    p.ritardandoBeats = 3;
    p.loudness = 4;
    p.volume = 105;
    return p;
}

// Schubert, Ellens dritter Gesang ("Ave Maria"), D 839: its opening phrase set for violin over
// harp sixteenths, carried on in the same manner.
Piece aveMaria()
{
    Piece p;
    p.number = 15;
    p.title = "圣母颂";
    p.tempo = 62;
    p.keySharps = -2;
    p.voices = {tune("Violin", 0, Violin, 72, 0.98), backing("Harp", 1, Harp, Figure::Arpeggio16, 41, 46, 44),
                backing("Strings", 2, SlowStrings, Figure::Pad, 53, 34, 84, 80),
                backing("Cello", 3, Cello, Figure::Bass, 34, 46, 70)};
    // Bars hold four quarters even with sixteenths: "Bb4/4. A4/16 Bb4/16 D5/4. C5/16 Bb4/16" is
    // 1.5 + 0.25 + 0.25 + 1.5 + 0.25 + 0.25.
    p.sections = {
        {"I", "Bb | F7", {}, {}, {"Strings", "Cello"}, -4},
        {"A",
         "Bb | F | Bb | F | Eb | Bb/F | F7 | Bb",
         {{"Violin",
           "Bb4/4. A4/16 Bb4/16 D5/4. C5/16 Bb4/16 | C5/2. r/8 C5/8 | "
           "D5/4. C5/16 Bb4/16 F5/4. Eb5/16 D5/16 | C5/2. r/4 | Eb5/4. D5/16 C5/16 G5/4. F5/16 Eb5/16 | "
           "D5/4 F5/4 Bb4/4. C5/8 | C5/4. D5/16 Eb5/16 D5/4 C5/4 | Bb4/2. r/4"}}},
        {"B",
         "Gm | D7 | Gm | Cm F7 | Bb | Eb | Cm7 F7 | Bb",
         {{"Violin", "D5/4. C5/16 D5/16 G5/4 F5/4 | F#5/4. E5/16 F#5/16 A5/4 F#5/4 | G5/2 D5/4 Bb4/4 | "
                     "C5/4 Eb5/4 A4/4 C5/4 | D5/4. Eb5/16 F5/16 Bb5/4 F5/4 | G5/4. F5/16 Eb5/16 Bb4/2 | "
                     "Eb5/4 C5/4 D5/8 Eb5/8 C5/4 | Bb4/2. r/4"}},
         {},
         {},
         2},
        {"E",
         "Eb | F7 | Bb | Bb!",
         {{"Violin", "G5/4 F5/4 Eb5/4 C5/4 | D5/4. C5/16 Bb4/16 C5/2 | Bb4/1~ | Bb4/1"}}},
    };
    p.form = "I A B A E";
    p.volume = 106;
    return p;
}

Piece everFlowing()
{
    Piece p;
    p.number = 16;
    p.title = "长流不息";
    p.tempo = 90; // a dotted quarter every 60th of a minute
    p.meterNumerator = 6;
    p.meterDenominator = 8;
    // Four sharps, matching the E major chords.
    p.keySharps = 4;
    const std::string lead = "Oboe";
    p.voices = {tune(lead, 0, Oboe, 72, 0.96), backing("Piano", 1, GrandPiano, Figure::Arpeggio, 40, 48, 54),
                backing("Cello", 2, Cello, Figure::Bass, 40, 50, 70),
                backing("Strings", 3, SlowStrings, Figure::Pad, 56, 34, 84, 80)};
    // In 6/8, a bar holds six eighths: "B4/4. G#4/8 A4/8 B4/8" is 3 + 1 + 1 + 1.
    const std::string a =
        "B4/4. G#4/8 A4/8 B4/8 | C#5/4 B4/8 G#4/4. | A4/8 B4/8 C#5/8 E5/4 C#5/8 | B4/2. | "
        "B4/4. E5/8 F#5/8 G#5/8 | G#5/4 F#5/8 D#5/4. | C#5/8 E5/8 C#5/8 D#5/4 F#5/8 | E5/2.";
    const std::string chordsA = "E | C#m | A | B | E | G#m | A B | E";
    p.sections = {
        {"I", "E | B", {}, {}, {"Strings"}, -4},
        {"A", chordsA, {{lead, a}}, {}, {"Strings"}},
        {"A2", chordsA, {{lead, a}}},
        {"B",
         "C#m | G#m | A | E | F#m | C#m | F#m7 | B7",
         {{lead, "E5/4. D#5/8 C#5/8 B4/8 | D#5/4 B4/8 G#4/4. | A4/8 C#5/8 E5/8 A5/4. | G#5/4. E5/4. | "
                 "F#5/4 A5/8 F#5/4 C#5/8 | E5/4 C#5/8 G#4/4. | A4/8 C#5/8 F#5/8 E5/4 D#5/8 | D#5/2."}},
         {},
         {},
         2},
        {"E",
         "A | B7 | E | E!",
         {{lead, "C#5/8 E5/8 A5/8 G#5/4 F#5/8 | F#5/4. D#5/4 B4/8 | E5/2.~ | E5/2."}}},
    };
    p.form = "I A A2 B A2 E";
    p.ritardandoBeats = 3;
    p.loudness = 6;
    p.volume = 110;
    return p;
}

} // namespace

std::vector<Piece> backgroundPieces()
{
    // Position i holds the piece numbered i + 1, from goldenOldies as 1 to everFlowing as 16. Each
    // call builds all sixteen pieces anew.
    return {goldenOldies(),    halfDreaming(),   longLife(),           smallTown(),
            starLegend(),      yearsLikeWater(), throughWindAndRain(), sunnyRoad(),
            byTheWater(),      mozartForty(),    fourSeasons(),        furElise(),
            southOfTheRiver(), keepThisTime(),   aveMaria(),           everFlowing()};
}

} // namespace quillora::music

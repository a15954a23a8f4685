#pragma once
// A small score language for the background pieces. A piece is a set of voices and named sections;
// its form lists the sections in playing order. Tune voices read a note line per section, the other
// voices turn the section's chord line into their accompaniment figure.
//
// Note line: tokens separated by blanks.
//   C4/4  D#5/8.  Bb3/16  r/2     pitch with octave (C4 = middle C) or r for a rest, then /length:
//                                 1 2 4 8 16 32, "." dotted, "t" triplet; without /length the last one
//   E4+G4+C5/2                    several keys at once
//   C5/4~ C5/8                    tie: the second note lengthens the first
//   !p !mp !mf !f                 loudness of the following notes; >C5/4 stresses one note
//   |                             bar line, checked against the meter
// Chord line: bars separated by "|", the chords of a bar share it evenly; "-" extends the previous
// chord. Chord names: C Cm C7 Cmaj7 Cm7 Cdim Cm7b5 Csus4 Csus2 C6 Cm6 Cadd9 Caug, with an optional
// /bass (C/E). A trailing "!" holds the chord as one long sound (the last chord of a piece).

#include <string>
#include <vector>

namespace quillora::music {

constexpr int Ppq = 480;
constexpr int DrumChannel = 9;

enum class Figure {
    Tune,     // plays its note lines only
    Pad,      // held chord
    Bass,     // root (or given bass) on the strong beats
    WalkBass, // root on every beat, fifth on the weak ones
    Arpeggio, // broken chord in eighths, up and down, left to ring
    Arpeggio16,
    Alberti, // low - high - middle - high in eighths
    Waltz,   // bass on one, chord on two and three
    Strum,   // guitar chord on every beat
    Pulse,   // repeated short eighth chords
    Drums,   // the voice's groove
};

struct Voice
{
    std::string name;
    int channel = 0;
    int program = 0;
    Figure figure = Figure::Tune;
    int low = 48;      // lowest key of the figure
    int velocity = 70; // loudness of ordinary notes
    int volume = 0;    // controller 7; 0 takes the piece's
    int pan = 64;
    int reverb = 40;
    double gate = 0.92; // share of the written length a tune note sounds
    int doubling = 0;   // tune notes also sound this many semitones away (0: none)
    std::vector<std::pair<int, std::string>> groove; // drums: key, steps of one bar (x X o .)
};

struct Section
{
    std::string name;
    std::string chords;
    std::vector<std::pair<std::string, std::string>> lines;   // voice -> note line
    std::vector<std::pair<std::string, std::string>> pickups; // voice -> notes ending at the section start
    std::vector<std::string> silent;                          // voices that rest in this section
    int loudness = 0;                                         // added to every velocity
};

struct Piece
{
    int number = 0;
    std::string title;
    double tempo = 90; // quarter notes a minute
    int meterNumerator = 4;
    int meterDenominator = 4;
    int keySharps = 0;
    bool minor = false;
    std::vector<Voice> voices;
    std::vector<Section> sections;
    std::string form; // section names in playing order, separated by blanks
    int ritardandoBeats = 4;
    int loudness = 0; // added to every velocity, to bring the pieces to a like level
    int volume = 100; // controller 7 of every voice unless the voice says otherwise
};

// The piece as a format 1 file. Throws std::runtime_error with the place of a mistake in the score.
std::vector<unsigned char> render(const Piece& piece);

} // namespace quillora::music

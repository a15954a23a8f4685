/*
 * Turns a Piece's text notation into the bytes of a Standard MIDI File. Tokens from note lines,
 * chord lines and the section form are parsed into ticks and keys. Renderer walks the form and
 * places each section after the previous one. For each voice it either plays the written line or
 * derives an accompaniment figure from the chord spans, writing notes into one smf::Track per
 * voice. run finishes with a conductor track for meter, key, tempo and a closing slow-down, and
 * returns the encoded file; errors are rethrown with the section name and then the piece number
 * added.
 */
#include "Score.h"
#include "Smf.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace quillora::music {

namespace {

// Tick lengths derived from the piece's meter; it is computed once per piece and used for bar-line
// checks, accents and figure rhythms.
struct Meter
{
    int bar;    // ticks in a bar
    int beat;   // ticks in a counted beat (a dotted quarter in compound time)
    int strong; // ticks between strong beats
};

// 4/4 gives bar 4·Ppq, beat Ppq and four beats, so strong is half a bar. 6/8 is compound: bar
// 3·Ppq, beat 1.5·Ppq and two beats, so strong is the whole bar. 3/4 has three beats, so strong is
// also the whole bar.
Meter meterOf(const Piece& p)
{
    const int bar = p.meterNumerator * Ppq * 4 / p.meterDenominator;
    const bool compound = p.meterDenominator == 8 && p.meterNumerator % 3 == 0;
    const int beat = compound ? Ppq * 3 / 2 : Ppq * 4 / p.meterDenominator;
    const int beats = bar / beat;
    const int strong = beats % 2 == 0 && beats > 2 ? bar / 2 : bar;
    return {bar, beat, strong};
}

// Splits on whitespace; empty or all-space text yields no tokens.
std::vector<std::string> tokens(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;)
        out.push_back(t);
    return out;
}

// Throws for anything but an upper-case letter C to B.
int pitchClass(char letter)
{
    static const std::map<char, int> classes{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                             {'G', 7}, {'A', 9}, {'B', 11}};
    const auto it = classes.find(letter);
    if (it == classes.end())
        throw std::runtime_error(std::string("no such note name: ") + letter);
    return it->second;
}

// "C#4" -> 61. Returns the length of text used.
size_t parseAccidentals(const std::string& s, size_t pos, int& shift)
{
    while (pos < s.size() && (s[pos] == '#' || s[pos] == 'b')) {
        shift += s[pos] == '#' ? 1 : -1;
        ++pos;
    }
    return pos;
}

// The letter comes first, then any number of # or b, then exactly one octave digit that must end
// the string. A4 gives 12·5+9 = 69. The result must fit the MIDI key range 0 to 127.
int parseKey(const std::string& s)
{
    if (s.empty())
        throw std::runtime_error("empty note");
    int shift = 0;
    size_t pos = parseAccidentals(s, 1, shift);
    if (pos >= s.size() || !std::isdigit(static_cast<unsigned char>(s[pos])) || pos + 1 != s.size())
        throw std::runtime_error("note without a one-digit octave: " + s);
    const int key = 12 * (s[pos] - '0' + 1) + pitchClass(s[0]) + shift;
    if (key < 0 || key > 127)
        throw std::runtime_error("note out of range: " + s);
    return key;
}

// The leading number is a fraction of a whole note: "4" is Ppq and "8" is Ppq/2. Each '.'
// multiplies by 3/2 and each 't' by 2/3, applied in order with integer truncation. "8." gives
// 3·Ppq/4. The number must divide 4·Ppq exactly.
int parseLength(const std::string& s)
{
    size_t pos = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])))
        ++pos;
    if (pos == 0)
        throw std::runtime_error("length without a number: " + s);
    const int division = std::stoi(s.substr(0, pos));
    if (division <= 0 || 4 * Ppq % division != 0)
        throw std::runtime_error("unsupported length: " + s);
    int ticks = 4 * Ppq / division;
    for (; pos < s.size(); ++pos) {
        if (s[pos] == '.')
            ticks = ticks * 3 / 2;
        else if (s[pos] == 't')
            ticks = ticks * 2 / 3;
        else
            throw std::runtime_error("unknown length mark in " + s);
    }
    return ticks;
}

// A note as written in a line, before section start, voice loudness, accents and gate are applied.
struct WrittenNote
{
    int start;
    int length;
    int key;
    int velocity; // relative to the voice's loudness
};

// Reads a note line starting at tick 0; bar lines are checked against barStart + bar multiples.
std::vector<WrittenNote> parseLine(const std::string& line, int barTicks, int barOffset, int& end)
{
    // Dynamic marks set a level that stays in force for every later note in the line until the
    // next mark.
    static const std::map<std::string, int> marks{{"!pp", -26}, {"!p", -14}, {"!mp", -6},
                                                  {"!mf", 4},   {"!f", 14},  {"!ff", 24}};
    std::vector<WrittenNote> out;
    // Only ties from the token just before are kept. The map is replaced after every token, so a
    // rest or any token without that key ends the tie.
    std::map<int, size_t> tied; // key -> index in out of a note waiting for its tie
    int now = 0;
    // Length and dynamic carry over from token to token. A token without "/len" reuses the last
    // length; it starts as a quarter note.
    int length = Ppq;
    int dynamic = 0;
    for (std::string t : tokens(line)) {
        // barOffset lets a pickup line that starts mid-bar check its bar lines against real bar
        // positions, not against its own start.
        if (t == "|") {
            if ((now + barOffset) % barTicks != 0)
                throw std::runtime_error("bar line " + std::to_string(now + barOffset) +
                                         " ticks into the line is off the beat");
            continue;
        }
        if (const auto m = marks.find(t); m != marks.end()) {
            dynamic = m->second;
            continue;
        }
        int accent = 0;
        // A leading '>' accents only this token, adding 14 on top of the current dynamic.
        if (t.front() == '>') {
            accent = 14;
            t.erase(0, 1);
        }
        const bool tie = !t.empty() && t.back() == '~';
        if (tie)
            t.pop_back();
        const size_t slash = t.find('/');
        if (slash != std::string::npos)
            length = parseLength(t.substr(slash + 1));
        const std::string pitches = t.substr(0, slash);
        std::map<int, size_t> stillTied;
        // "r" is a rest: it only advances time and clears ties. Pitches joined by '+' sound
        // together as a chord with the same start and length.
        if (pitches != "r") {
            std::string rest = pitches;
            while (!rest.empty()) {
                const size_t plus = rest.find('+');
                const int key = parseKey(rest.substr(0, plus));
                rest = plus == std::string::npos ? std::string() : rest.substr(plus + 1);
                size_t index;
                // A key tied from the previous token lengthens the earlier note instead of
                // starting a new one, so "C4/2~ C4/4" becomes one note three quarters long.
                if (const auto it = tied.find(key); it != tied.end()) {
                    index = it->second;
                    out[index].length += length;
                } else {
                    index = out.size();
                    out.push_back({now, length, key, dynamic + accent});
                }
                if (tie)
                    stillTied[key] = index;
            }
        }
        tied = std::move(stillTied);
        now += length;
    }
    // end is the total length of the line in ticks, rests included; callers use it to size
    // sections and pickups.
    end = now;
    return out;
}

// A chord symbol reduced to pitch classes. hold marks a closing chord ('!' suffix), and none marks
// "N", meaning no figure in that span.
struct Chord
{
    int root = 0;
    int bass = 0;
    std::vector<int> intervals;
    bool hold = false;
    bool none = false;

    // Compares pitch classes only, so intervals above an octave, such as the 14 of a ninth, match
    // their pitch class in any octave. The double modulo keeps negative keys in range.
    bool contains(int key) const
    {
        for (int i : intervals)
            if ((root + i) % 12 == ((key % 12) + 12) % 12)
                return true;
        return false;
    }
};

// "F#m7/C#" gives root 6, quality "m7" and bass 1. Without a slash the bass is the root. A
// trailing '!' is removed before anything else, so "N!" is also a no-chord.
Chord parseChord(std::string s)
{
    static const std::map<std::string, std::vector<int>> qualities{
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},   {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},    {"dim", {0, 3, 6}},       {"dim7", {0, 3, 6, 9}}, {"m7b5", {0, 3, 6, 10}},
        {"sus4", {0, 5, 7}},      {"sus2", {0, 2, 7}},      {"6", {0, 4, 7, 9}},    {"m6", {0, 3, 7, 9}},
        {"add9", {0, 4, 7, 14}},  {"madd9", {0, 3, 7, 14}}, {"aug", {0, 4, 8}},     {"9", {0, 4, 7, 10, 14}},
        {"7sus4", {0, 5, 7, 10}}, {"mmaj7", {0, 3, 7, 11}}};
    Chord c;
    if (!s.empty() && s.back() == '!') {
        c.hold = true;
        s.pop_back();
    }
    if (s == "N") {
        c.none = true;
        return c;
    }
    if (s.empty())
        throw std::runtime_error("empty chord");
    int shift = 0;
    size_t pos = parseAccidentals(s, 1, shift);
    c.root = (pitchClass(s[0]) + shift + 12) % 12;
    const size_t slash = s.find('/', pos);
    const std::string quality = s.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    const auto q = qualities.find(quality);
    if (q == qualities.end())
        throw std::runtime_error("unknown chord: " + s);
    c.intervals = q->second;
    c.bass = c.root;
    if (slash != std::string::npos) {
        const std::string b = s.substr(slash + 1);
        int bshift = 0;
        // The bass after the slash must be a letter and accidentals only; anything left over is an
        // error.
        if (b.empty() || parseAccidentals(b, 1, bshift) != b.size())
            throw std::runtime_error("bad bass in chord: " + s);
        c.bass = (pitchClass(b[0]) + bshift + 12) % 12;
    }
    return c;
}

struct ChordSpan
{
    int start;
    int length;
    Chord chord;
};

// Bars are split on '|' and bars with only spaces are dropped. Each chord name in a bar gets an
// equal share, so "C G" in a 4/4 bar gives two spans of 2·Ppq. A "-" lengthens the previous span,
// even across a bar line. end is the number of non-empty bars times barTicks.
std::vector<ChordSpan> parseChords(const std::string& line, int barTicks, int& end)
{
    std::vector<ChordSpan> spans;
    std::vector<std::string> bars;
    std::string bar;
    for (const char ch : line + "|") {
        if (ch == '|') {
            if (!tokens(bar).empty())
                bars.push_back(bar);
            bar.clear();
        } else {
            bar += ch;
        }
    }
    int barStart = 0;
    for (const std::string& b : bars) {
        const std::vector<std::string> names = tokens(b);
        if (barTicks % int(names.size()) != 0)
            throw std::runtime_error("bar of chords does not split evenly: " + b);
        const int share = barTicks / int(names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == "-") {
                if (spans.empty())
                    throw std::runtime_error("\"-\" with no chord before it");
                spans.back().length += share;
            } else {
                spans.push_back({barStart + int(i) * share, share, parseChord(names[i])});
            }
        }
        barStart += barTicks;
    }
    end = barStart;
    return spans;
}

// Lowest key at or above low whose pitch class is the chord's bass note.
int bassKey(const Chord& c, int low)
{
    int key = low;
    while (key % 12 != c.bass)
        ++key;
    return key;
}

// Chord tones upward from low, stopping at count keys or after three octaves; fewer keys come back
// if the chord has few tones in range.
std::vector<int> closeVoicing(const Chord& c, int low, size_t count)
{
    std::vector<int> keys;
    for (int k = low; keys.size() < count && k < low + 36; ++k)
        if (c.contains(k))
            keys.push_back(k);
    return keys;
}

// Open broken-chord keys from the bass upward, the first step at least a fourth wide.
std::vector<int> openKeys(const Chord& c, int low, size_t count)
{
    std::vector<int> keys{bassKey(c, low)};
    // The first step must be at least 5 semitones and later steps at least 3, which spreads the
    // keys. The search stops after four octaves above low.
    for (int k = keys.front() + 1; keys.size() < count && k < low + 48; ++k) {
        const int gap = keys.size() == 1 ? 5 : 3;
        if (c.contains(k) && k - keys.back() >= gap)
            keys.push_back(k);
    }
    return keys;
}

// Small fixed variation so repeated figures do not sound machine-flat.
int wobble(int tick, int key)
{
    const unsigned h = unsigned(tick) * 2654435761u ^ unsigned(key) * 40503u;
    return int((h >> 13) % 7) - 3;
}

class Renderer
{
public:
    explicit Renderer(const Piece& p) : m_piece(p), m_meter(meterOf(p)) {}

    // Sections are found by name, and a name may repeat in the form. The first section is pushed
    // later by its longest pickup, so its pickup notes start at tick 0 or later; that point
    // becomes m_origin for bar counting.
    std::vector<unsigned char> run()
    {
        std::map<std::string, const Section*> byName;
        for (const Section& s : m_piece.sections)
            byName[s.name] = &s;
        for (const Voice& v : m_piece.voices)
            m_tracks.emplace(v.name, smf::Track(v.name));

        // Room before the first section for its pickup notes.
        const std::vector<std::string> form = tokens(m_piece.form);
        if (form.empty())
            throw std::runtime_error("empty form");
        int now = 0;
        for (const std::string& name : form) {
            const auto it = byName.find(name);
            if (it == byName.end())
                throw std::runtime_error("form names an unknown section " + name);
            if (now == 0)
                m_origin = now = pickupRoom(*it->second);
            now += renderSection(*it->second, now);
        }

        // Every track ends one quarter after the latest note of any voice.
        uint32_t end = 0;
        for (const auto& [name, track] : m_tracks)
            end = std::max(end, track.lastTick());
        end += Ppq;

        smf::Track conductor(m_piece.title);
        conductor.addTimeSignature(0, m_piece.meterNumerator, m_piece.meterDenominator);
        conductor.addKeySignature(0, m_piece.keySharps, m_piece.minor);
        conductor.addText(0, "Quillora background piece " + std::to_string(m_piece.number));
        conductor.addTempo(0, m_piece.tempo);
        // Slow down over the last beats before the final chord.
        const int finalChord = m_lastHold >= 0 ? m_lastHold : now - m_meter.bar;
        for (int i = 1; i <= m_piece.ritardandoBeats; ++i) {
            const int at = finalChord - (m_piece.ritardandoBeats - i + 1) * Ppq;
            if (at > 0)
                conductor.addTempo(at, m_piece.tempo * (1.0 - 0.28 * i / m_piece.ritardandoBeats));
        }
        // The conductor track comes first and the voice tracks follow in the order the piece
        // declares them.
        std::vector<smf::Track> tracks{conductor};
        for (const Voice& v : m_piece.voices)
            tracks.push_back(m_tracks.at(v.name));
        for (smf::Track& t : tracks)
            t.setEndTick(end);
        const std::vector<uint8_t> bytes = smf::writeFile(Ppq, tracks);
        return {bytes.begin(), bytes.end()};
    }

private:
    const Voice& voice(const std::string& name) const
    {
        for (const Voice& v : m_piece.voices)
            if (v.name == name)
                return v;
        throw std::runtime_error("no voice called " + name);
    }

    // Longest pickup line of the section, in ticks; 0 if it has none.
    int pickupRoom(const Section& s) const
    {
        int room = 0;
        for (const auto& [name, line] : s.pickups) {
            int length = 0;
            parseLine(line, m_meter.bar, 0, length);
            room = std::max(room, length);
        }
        return room;
    }

    // Works on a copy so the piece's loudness can be added to the section's own. When there are
    // chords, their bars set the length and no line may run past them. Otherwise the longest line
    // is rounded up to whole bars. Returns the section length so run can place the next one.
    int renderSection(const Section& section, int start)
    {
        Section s = section;
        s.loudness += m_piece.loudness;
        int length = 0;
        const std::vector<ChordSpan> spans = parseChords(s.chords, m_meter.bar, length);
        for (const auto& [name, line] : s.lines) {
            int lineEnd = 0;
            parseLine(line, m_meter.bar, 0, lineEnd);
            if (!spans.empty() && lineEnd > length)
                throw std::runtime_error("line of " + name + " runs past the chords of section " + s.name);
            length = std::max(length, (lineEnd + m_meter.bar - 1) / m_meter.bar * m_meter.bar);
        }
        if (length == 0)
            throw std::runtime_error("section " + s.name + " is empty");
        // Program and controller setup is written once, at tick 0, before the first notes.
        if (!m_started) {
            m_started = true;
            for (const Voice& v : m_piece.voices)
                setUp(v);
        }
        try {
            for (const Voice& v : m_piece.voices) {
                // Silent voices skip their chord figure only; a line written for them in the
                // section is still played.
                if (std::find(s.silent.begin(), s.silent.end(), v.name) != s.silent.end())
                    continue;
                if (v.figure != Figure::Tune)
                    for (const ChordSpan& span : spans)
                        figure(v, span, start, s.loudness);
            }
            for (const auto& [name, line] : s.lines)
                tune(voice(name), line, start, 0, s.loudness);
            // Each pickup is placed to end at the section start, with barOffset set to the bar
            // position where it begins.
            for (const auto& [name, line] : s.pickups) {
                int pickupLength = 0;
                parseLine(line, m_meter.bar, 0, pickupLength);
                tune(voice(name), line, start - pickupLength, m_meter.bar - pickupLength, s.loudness);
            }
        } catch (const std::runtime_error& e) {
            throw std::runtime_error("section " + s.name + ": " + e.what());
        }
        // A later hold chord overrides an earlier one, so the ritardando targets the last closing
        // chord in the form.
        for (const ChordSpan& span : spans)
            if (span.chord.hold)
                m_lastHold = start + span.start;
        return length;
    }

    void setUp(const Voice& v)
    {
        smf::Track& t = m_tracks.at(v.name);
        t.addProgram(0, v.channel, v.channel == DrumChannel ? 0 : v.program);
        // Controller numbers are the General MIDI ones: 7 volume, 10 pan, 91 reverb send and 93
        // chorus send, set to none. A voice volume of 0 or less falls back to the piece volume.
        t.addControl(0, v.channel, 7, v.volume > 0 ? v.volume : m_piece.volume);
        t.addControl(0, v.channel, 10, v.pan);
        t.addControl(0, v.channel, 91, v.reverb);
        t.addControl(0, v.channel, 93, 0);
    }

    // Place of a tick within its bar, counted from the first full bar.
    int inBar(int tick) const { return ((tick - m_origin) % m_meter.bar + m_meter.bar) % m_meter.bar; }

    // Velocity offset by metric position: +6 on the downbeat, +1 on other counted beats, -3
    // between beats.
    int accent(int tick) const
    {
        if (inBar(tick) == 0)
            return 6;
        if (inBar(tick) % m_meter.beat == 0)
            return 1;
        return -3;
    }

    // Every note lasts at least one tick and has a velocity from 12 to 120, whatever the sums
    // before it give.
    void note(const Voice& v, int start, int length, int key, int velocity)
    {
        m_tracks.at(v.name).addNote(uint32_t(start), uint32_t(std::max(length, 1)), v.channel, key,
                                    std::clamp(velocity, 12, 120));
    }

    void tune(const Voice& v, const std::string& line, int start, int barOffset, int loudness)
    {
        int end = 0;
        for (const WrittenNote& n : parseLine(line, m_meter.bar, barOffset, end)) {
            const int at = start + n.start;
            // Velocity is voice level plus section loudness, plus the line's dynamic and accent,
            // plus metric accent and wobble. The gate shortens the sound but never below 30 ticks.
            const int velocity = v.velocity + loudness + n.velocity + accent(at) + wobble(at, n.key);
            const int sounding = std::max(30, int(n.length * v.gate));
            note(v, at, sounding, n.key, velocity);
            // doubling adds a second key that many semitones away, 12 softer.
            if (v.doubling != 0)
                note(v, at, sounding, n.key + v.doubling, velocity - 12);
        }
    }

    void figure(const Voice& v, const ChordSpan& span, int sectionStart, int loudness)
    {
        const Chord& c = span.chord;
        if (c.none)
            return;
        const int from = sectionStart + span.start;
        const int to = from + span.length;
        const int base = v.velocity + loudness;
        const int eighth = Ppq / 2;
        // Calls play at every step from the span start up to its end, with a running index that
        // each figure uses to pick keys from its pattern.
        auto each = [&](int step, auto&& play) {
            for (int t = from, i = 0; t < to; t += step, ++i)
                play(t, i);
        };

        if (c.hold) {
            // The closing chord: one long, soft sound for every voice.
            if (v.figure == Figure::Drums) {
                note(v, from, Ppq, 36, base - 6);
                note(v, from, Ppq, 49, base - 14);
                return;
            }
            std::vector<int> keys;
            if (v.figure == Figure::Bass || v.figure == Figure::WalkBass)
                keys = {bassKey(c, v.low)};
            else if (v.figure == Figure::Pad || v.figure == Figure::Pulse)
                keys = closeVoicing(c, v.low, 4);
            else
                keys = openKeys(c, v.low, 5);
            // Broken-chord voices roll the final chord, 40 ticks per key. Each later key is
            // shortened by the same amount so all keys stop together.
            const int roll =
                v.figure == Figure::Arpeggio || v.figure == Figure::Arpeggio16 || v.figure == Figure::Strum
                    ? 40
                    : 0;
            for (size_t i = 0; i < keys.size(); ++i)
                note(v, from + int(i) * roll, span.length - int(i) * roll, keys[i], base - 4);
            return;
        }

        switch (v.figure) {
        case Figure::Tune:
            return;
        case Figure::Pad:
            for (int k : closeVoicing(c, v.low, 4))
                note(v, from, span.length - 10, k, base + wobble(from, k));
            return;
        case Figure::Bass: {
            const int key = bassKey(c, v.low);
            // Each note runs to the next strong beat or the span end, minus 20 ticks. In 4/4 a
            // span starting on beat 2 gets a first note of one quarter, then half-bar notes.
            for (int t = from; t < to;) {
                int next = t + m_meter.strong - (inBar(t) % m_meter.strong);
                next = std::min(next, to);
                note(v, t, next - t - 20, key, base + accent(t));
                t = next;
            }
            return;
        }
        case Figure::WalkBass: {
            const int root = bassKey(c, v.low);
            // Alternates root and fifth on each beat. It uses the octave when the chord has no
            // perfect fifth, as in dim.
            const int fifth = c.contains(root + 7) ? root + 7 : root + 12;
            each(m_meter.beat, [&](int t, int i) {
                note(v, t, m_meter.beat - 30, i % 2 == 0 ? root : fifth, base + accent(t));
            });
            return;
        }
        case Figure::Arpeggio:
        case Figure::Arpeggio16: {
            const bool fast = v.figure == Figure::Arpeggio16;
            const std::vector<int> keys = openKeys(c, v.low, fast ? 6 : 5);
            const int m = int(keys.size());
            // Keys go up then down without repeating the ends. With 5 keys the period is 8 and
            // indices run 0,1,2,3,4,3,2,1. Each note rings to the span end, at most one bar. The
            // first note of the span is 8 louder.
            const int period = std::max(1, 2 * (m - 1));
            each(fast ? eighth / 2 : eighth, [&](int t, int i) {
                const int p = i % period;
                const int key = keys[p < m ? p : period - p];
                const int ring = std::min(to - t, m_meter.bar);
                note(v, t, ring, key, base + (i == 0 ? 8 : 0) + accent(t) / 2 + wobble(t, key));
            });
            return;
        }
        case Figure::Alberti: {
            const std::vector<int> keys = closeVoicing(c, v.low, 3);
            // Low, high, middle, high on each eighth.
            static const int order[] = {0, 2, 1, 2};
            each(eighth, [&](int t, int i) {
                const int key = keys[order[i % 4]];
                note(v, t, eighth - 10, key, base + accent(t) / 2 + wobble(t, key));
            });
            return;
        }
        case Figure::Waltz: {
            each(m_meter.beat, [&](int t, int) {
                // The bass falls on each downbeat, and also at the span start so mid-bar chord
                // changes get a bass note. Other beats get a three-key chord an octave higher.
                if (inBar(t) == 0 || t == from) {
                    note(v, t, m_meter.beat - 20, bassKey(c, v.low), base + 6);
                } else {
                    for (int k : closeVoicing(c, v.low + 12, 3))
                        note(v, t, m_meter.beat * 3 / 4, k, base - 8 + wobble(t, k));
                }
            });
            return;
        }
        case Figure::Strum: {
            // Bass key, then up to four chord tones starting a fifth above it. Each later key
            // sounds 14 ticks later and 1 softer, like a strum.
            std::vector<int> keys{bassKey(c, v.low)};
            for (int k : closeVoicing(c, keys.front() + 7, 4))
                keys.push_back(k);
            each(m_meter.beat, [&](int t, int) {
                for (size_t i = 0; i < keys.size(); ++i) {
                    const int offset = int(i) * 14;
                    note(v, t + offset, m_meter.beat - offset - 40, keys[i], base + accent(t) - int(i));
                }
            });
            return;
        }
        case Figure::Pulse: {
            const std::vector<int> keys = closeVoicing(c, v.low, 3);
            each(eighth, [&](int t, int) {
                for (int k : keys)
                    note(v, t, eighth * 11 / 20, k, base + accent(t) / 2 + wobble(t, k));
            });
            return;
        }
        case Figure::Drums: {
            // Each groove entry maps a drum key to a step string that covers one bar. The step is
            // chosen from the position in the bar, so a span that starts mid-bar stays in phase.
            // 'X' is loud, 'x' normal and 'o' soft; any other mark is silent.
            for (const auto& [key, steps] : v.groove) {
                const int n = int(steps.size());
                if (n == 0 || m_meter.bar % n != 0)
                    throw std::runtime_error("groove of " + v.name + " does not fit the bar");
                const int step = m_meter.bar / n;
                for (int t = from; t < to; t += step) {
                    const char mark = steps[size_t(inBar(t) / step)];
                    const int level = mark == 'X' ? 18 : mark == 'x' ? 0 : mark == 'o' ? -20 : -999;
                    if (level > -999)
                        note(v, t, step / 2, key, base + level + wobble(t, key));
                }
            }
            return;
        }
        }
    }

    // Bar counting starts at m_origin, the end of the first section's pickup room.
    const Piece& m_piece;
    Meter m_meter;
    std::map<std::string, smf::Track> m_tracks;
    int m_origin = 0;
    bool m_started = false;
    // Start tick of the latest hold chord; -1 when none has been rendered.
    int m_lastHold = -1;
};

} // namespace

// Adds the piece number to any parse or layout error message.
std::vector<unsigned char> render(const Piece& piece)
{
    try {
        return Renderer(piece).run();
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("piece " + std::to_string(piece.number) + ": " + e.what());
    }
}

} // namespace quillora::music

/*
 * Writes and reads Standard MIDI Files. On the writing side, a Track collects meta and channel
 * events at absolute ticks plus notes as start/end spans. encode() turns the spans into
 * note-on/note-off pairs, sorts everything by tick and rank, and emits delta times with running
 * status; writeFile() puts the header before the encoded chunks. On the reading side, read()
 * checks the header and walks the chunks with a bounds-checked Cursor, handing each MTrk body to
 * readTrack(). readTrack() fills one shared FileInfo with names, tempos, programs, key signature
 * and note spans, and throws on any malformed event; read() turns that exception into an error
 * message.
 */
#include "Smf.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace quillora::smf {

namespace {

// Tie-break for events on the same tick, lowest first: the track name leads, and note-offs come
// before note-ons, so a key released and struck again on one tick reads back as two notes rather
// than a repeated note-on.
enum Rank { NameRank = 0, MetaRank = 1, ControlRank = 2, NoteOffRank = 3, NoteOnRank = 4 };

// Emits the value seven bits at a time, most significant group first, with the top bit set on all
// but the last byte. Groups are collected low first, then written in reverse: 200 gives groups
// 0x48, 0x01 and the bytes 0x81 0x48. Zero still writes one byte.
void putVarLen(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(groups[--count] | 0x80);
    out.push_back(groups[0]);
}

// Writes the low bytes of value, most significant first, as the file format stores its numbers.
void putBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back((value >> (8 * i)) & 0xFF);
}

// Data bytes must stay within 0..127, since the top bit marks a status byte.
uint8_t clamp7(int value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 127));
}

void checkChannel(int channel)
{
    if (channel < 0 || channel > 15)
        throw std::invalid_argument("MIDI channel out of range");
}

} // namespace

Track::Track(std::string name)
{
    // Every track begins with its name as a name meta event, ranked ahead of everything else at
    // tick zero.
    addMeta(0, 0x03, std::vector<uint8_t>(name.begin(), name.end()), NameRank);
}

void Track::addMeta(uint32_t tick, uint8_t type, const std::vector<uint8_t>& payload, int rank)
{
    Event e{tick, rank, {0xFF, type}};
    putVarLen(e.bytes, static_cast<uint32_t>(payload.size()));
    e.bytes.insert(e.bytes.end(), payload.begin(), payload.end());
    m_events.push_back(std::move(e));
}

void Track::addTempo(uint32_t tick, double quarterNotesPerMinute)
{
    // The tempo meta stores microseconds per quarter note in three bytes: 90 quarters a minute
    // gives 60,000,000 / 90 rounded, 666667.
    const auto micros = static_cast<uint32_t>(std::lround(60'000'000.0 / quarterNotesPerMinute));
    std::vector<uint8_t> payload;
    putBigEndian(payload, micros, 3);
    addMeta(tick, 0x51, payload);
}

void Track::addTimeSignature(uint32_t tick, int numerator, int denominator)
{
    // The file stores the denominator as a power of two, so 4 gives 2 and 8 gives 3; a denominator
    // that is no power of two rounds up to the next one.
    int power = 0;
    while ((1 << power) < denominator)
        ++power;
    // Metronome click every quarter (24 clocks), 8 thirty-seconds per quarter.
    addMeta(tick, 0x58, {clamp7(numerator), static_cast<uint8_t>(power), 24, 8});
}

void Track::addKeySignature(uint32_t tick, int sharps, bool minor)
{
    // The sharps count goes out as a signed byte, so two flats (-2) is written as 0xFE.
    addMeta(tick, 0x59, {static_cast<uint8_t>(static_cast<int8_t>(sharps)), static_cast<uint8_t>(minor)});
}

void Track::addText(uint32_t tick, const std::string& text)
{
    addMeta(tick, 0x01, std::vector<uint8_t>(text.begin(), text.end()));
}

void Track::addProgram(uint32_t tick, int channel, int program)
{
    checkChannel(channel);
    m_events.push_back({tick, ControlRank, {static_cast<uint8_t>(0xC0 | channel), clamp7(program)}});
}

void Track::addControl(uint32_t tick, int channel, int controller, int value)
{
    checkChannel(channel);
    m_events.push_back(
        {tick, ControlRank, {static_cast<uint8_t>(0xB0 | channel), clamp7(controller), clamp7(value)}});
}

// Notes are kept as spans and only become note-on/note-off pairs in encode().
void Track::addNote(uint32_t start, uint32_t length, int channel, int key, int velocity)
{
    checkChannel(channel);
    // Zero-length notes and keys outside 0..127 are dropped without an error.
    if (length == 0 || key < 0 || key > 127)
        return;
    // Velocity is kept at 1 or more because a note-on with velocity 0 would read as a note-off.
    m_notes.push_back({start, start + length, channel, key, std::clamp(velocity, 1, 127)});
}

uint32_t Track::lastTick() const
{
    // The End of Track tick is at least the set end, but moves out to cover any later event or
    // note end.
    uint32_t last = m_endTick;
    for (const Event& e : m_events)
        last = std::max(last, e.tick);
    for (const Note& n : m_notes)
        last = std::max(last, n.end);
    return last;
}

std::vector<uint8_t> Track::encode() const
{
    // A key struck again while still sounding on the same channel would leave a reader guessing
    // which note-off belongs to which note-on; the earlier note is cut where the new one starts.
    std::vector<Note> notes = m_notes;
    // The stable sort groups notes by channel and key in start order, so each note's successor on
    // the same key is the next element; notes on one key and tick keep the order they were added
    // in.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        if (a.channel != b.channel)
            return a.channel < b.channel;
        if (a.key != b.key)
            return a.key < b.key;
        return a.start < b.start;
    });
    std::vector<Event> events = m_events;
    for (size_t i = 0; i < notes.size(); ++i) {
        Note n = notes[i];
        if (i + 1 < notes.size() && notes[i + 1].channel == n.channel && notes[i + 1].key == n.key)
            n.end = std::min(n.end, notes[i + 1].start);
        // When two notes on one key start on the same tick, the one added earlier has just been
        // cut to zero length and is skipped, so only the later one sounds.
        if (n.end <= n.start)
            continue;
        const auto status = static_cast<uint8_t>(0x90 | n.channel);
        events.push_back({n.start, NoteOnRank, {status, clamp7(n.key), clamp7(n.velocity)}});
        // The note-off is written as a note-on with velocity 0, sharing the 0x9n status with the
        // note-ons so that running status covers runs of both.
        events.push_back({n.end, NoteOffRank, {status, clamp7(n.key), 0}});
    }
    // Stable, so events on the same tick and rank stay in the order they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.rank < b.rank;
    });

    std::vector<uint8_t> body;
    uint32_t now = 0;
    uint8_t runningStatus = 0;
    for (const Event& e : events) {
        // Delta times are differences of the sorted absolute ticks, so they are never negative.
        putVarLen(body, e.tick - now);
        now = e.tick;
        const uint8_t status = e.bytes.front();
        if (status >= 0xF0) {
            runningStatus = 0; // metas and sysex end running status
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        } else if (status == runningStatus) {
            body.insert(body.end(), e.bytes.begin() + 1, e.bytes.end());
        } else {
            runningStatus = status;
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        }
    }
    // End of Track waits until the set end tick when that is later than the last event.
    putVarLen(body, std::max(now, m_endTick) - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
    // The chunk length counts only the body after the eight-byte chunk header.
    putBigEndian(chunk, static_cast<uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<uint8_t> writeFile(int ticksPerQuarter, const std::vector<Track>& tracks)
{
    // The division field is sixteen bits, and its top bit means SMPTE timing, so ticks per quarter
    // must fit in fifteen bits.
    if (tracks.empty() || ticksPerQuarter <= 0 || ticksPerQuarter > 0x7FFF)
        throw std::invalid_argument("a MIDI file needs a track and a positive division");
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6};
    // Format 0 for a lone track, format 1 otherwise.
    putBigEndian(out, tracks.size() > 1 ? 1 : 0, 2);
    putBigEndian(out, static_cast<uint32_t>(tracks.size()), 2);
    putBigEndian(out, static_cast<uint32_t>(ticksPerQuarter), 2);
    for (const Track& t : tracks) {
        const std::vector<uint8_t> chunk = t.encode();
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// ---- reading ----

double FileInfo::secondsAt(uint32_t tick) const
{
    double seconds = 0;
    uint32_t at = 0;
    uint32_t micros = 500000; // 120 quarters a minute until the first tempo
    // Tempo changes are walked in tick order. Each change adds the seconds of the stretch before
    // it at the tempo then in force, and changes at or after the asked tick play no part. Example
    // at 480 ticks per quarter, with 500000 until tick 960 and then 1000000: tick 1440 gives 1.0 +
    // 1.0 = 2.0 seconds.
    for (const auto& [changeTick, value] : tempos) {
        if (changeTick >= tick)
            break;
        seconds += double(changeTick - at) * micros / ticksPerQuarter / 1e6;
        at = changeTick;
        micros = value;
    }
    return seconds + double(tick - at) * micros / ticksPerQuarter / 1e6;
}

uint32_t FileInfo::lastNoteOff() const
{
    // Zero when the file has no notes.
    uint32_t last = 0;
    for (const NoteSpan& n : notes)
        last = std::max(last, n.end);
    return last;
}

namespace {

// Reads big-endian numbers and variable-length quantities from a byte range. Every read checks the
// remaining length first and throws runtime_error instead of going past the end.
class Cursor
{
public:
    Cursor(const uint8_t* begin, const uint8_t* end) : m_pos(begin), m_end(end) {}
    bool atEnd() const { return m_pos == m_end; }
    size_t left() const { return size_t(m_end - m_pos); }
    uint8_t peek() const { return need(1), *m_pos; }
    uint8_t byte() { return need(1), *m_pos++; }
    uint32_t bigEndian(int bytes)
    {
        need(bytes);
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | *m_pos++;
        return v;
    }
    uint32_t varLen()
    {
        uint32_t v = 0;
        // At most four bytes, that is 28 bits, as the format allows for variable-length numbers.
        for (int i = 0; i < 4; ++i) {
            const uint8_t b = byte();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return v;
        }
        throw std::runtime_error("variable-length number longer than four bytes");
    }
    // Returns a pointer into the caller's buffer, valid only while that buffer lives.
    const uint8_t* take(size_t n)
    {
        need(n);
        const uint8_t* p = m_pos;
        m_pos += n;
        return p;
    }

private:
    void need(size_t n) const
    {
        if (size_t(m_end - m_pos) < n)
            throw std::runtime_error("data ends inside a chunk or event");
    }
    const uint8_t* m_pos;
    const uint8_t* m_end;
};

uint8_t dataByte(Cursor& c)
{
    const uint8_t b = c.byte();
    if (b & 0x80)
        throw std::runtime_error("status byte where a data byte belongs");
    return b;
}

void readTrack(Cursor& c, int trackIndex, FileInfo& info)
{
    uint32_t tick = 0;
    uint8_t runningStatus = 0;
    // A (channel, key) pair may sound only once at a time, so a second note-on before the note-off
    // is caught here.
    std::map<std::pair<int, int>, std::pair<uint32_t, int>> sounding; // (channel, key) -> (start, velocity)
    std::set<int> programmed;
    bool ended = false;
    // The name slot is pushed first so trackNames stays one per track, even for unnamed tracks.
    info.trackNames.emplace_back();
    while (!c.atEnd()) {
        if (ended)
            throw std::runtime_error("events after End of Track");
        tick += c.varLen();
        // A byte without the top bit is data under running status: it is left unread and the
        // previous status is reused.
        uint8_t status = c.peek();
        if (status & 0x80) {
            c.byte();
        } else if (runningStatus == 0) {
            throw std::runtime_error("running status without an earlier status byte");
        } else {
            status = runningStatus;
        }

        if (status == 0xFF) {
            // Metas and sysex cancel running status, so a data byte right after one is rejected.
            runningStatus = 0;
            const uint8_t type = c.byte();
            const uint32_t length = c.varLen();
            const uint8_t* payload = c.take(length);
            if (type == 0x2F) {
                if (length != 0)
                    throw std::runtime_error("End of Track with a payload");
                ended = true;
            } else if (type == 0x51) {
                if (length != 3)
                    throw std::runtime_error("tempo event of the wrong length");
                const uint32_t micros = (payload[0] << 16) | (payload[1] << 8) | payload[2];
                if (micros == 0)
                    throw std::runtime_error("tempo of zero microseconds per quarter");
                // Tempos from every track land in one map keyed by absolute tick; a later track's
                // tempo on the same tick replaces an earlier one.
                info.tempos[tick] = micros;
            } else if (type == 0x03 && info.trackNames.back().empty()) {
                info.trackNames.back().assign(reinterpret_cast<const char*>(payload), length);
            } else if (type == 0x59) {
                if (length != 2)
                    throw std::runtime_error("key signature of the wrong length");
                info.hasKeySignature = true;
                info.keySharps = static_cast<int8_t>(payload[0]);
                info.keyMinor = payload[1] != 0;
            }
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            runningStatus = 0;
            // Sysex bodies are skipped by their variable-length size.
            c.take(c.varLen());
            continue;
        }
        // Status 0xFF was handled above, so this catches F1 to FE.
        if (status > 0xF0)
            throw std::runtime_error("system message that has no place in a file");

        runningStatus = status;
        const int channel = status & 0x0F;
        const int kind = status & 0xF0;
        const uint8_t first = dataByte(c);
        // Program change and channel pressure carry one data byte, every other channel message
        // two.
        const bool twoBytes = kind != 0xC0 && kind != 0xD0;
        const uint8_t second = twoBytes ? dataByte(c) : 0;
        // A note-on with velocity 0 falls through to the note-off branch below.
        if (kind == 0x90 && second > 0) {
            if (!sounding.emplace(std::pair(channel, int(first)), std::pair(tick, int(second))).second)
                throw std::runtime_error("note struck again before its note-off");
            // The span is pushed with end equal to start, the mark of a note still open that the
            // note-off search looks for.
            info.notes.push_back({trackIndex, channel, first, second, tick, tick});
        } else if (kind == 0x80 || kind == 0x90) {
            const auto it = sounding.find({channel, int(first)});
            if (it == sounding.end())
                throw std::runtime_error("note-off for a note that does not sound");
            // Close the latest matching note-on of this track.
            for (auto n = info.notes.rbegin(); n != info.notes.rend(); ++n) {
                if (n->track == trackIndex && n->channel == channel && n->key == first &&
                    n->end == n->start) {
                    n->end = tick;
                    break;
                }
            }
            sounding.erase(it);
        } else if (kind == 0xC0 && programmed.insert(channel).second && !info.programs.count(channel)) {
            info.programs[channel] = first;
        }
    }
    if (!ended)
        throw std::runtime_error("track without End of Track");
    if (!sounding.empty())
        throw std::runtime_error("note still sounding at End of Track");
    // endTick ends up as the latest End of Track over all tracks.
    info.endTick = std::max(info.endTick, tick);
}

} // namespace

ReadResult read(const std::vector<uint8_t>& bytes)
{
    ReadResult result;
    try {
        Cursor file(bytes.data(), bytes.data() + bytes.size());
        // The 14 bytes are the MThd tag, the length 6 and three 16-bit fields; because the size
        // test comes first, take() is never reached on a shorter file.
        if (file.left() < 14 || std::string(reinterpret_cast<const char*>(file.take(4)), 4) != "MThd")
            throw std::runtime_error("no MThd header");
        if (file.bigEndian(4) != 6)
            throw std::runtime_error("header chunk length is not 6");
        FileInfo& info = result.info;
        info.format = int(file.bigEndian(2));
        const uint32_t trackCount = file.bigEndian(2);
        const uint32_t division = file.bigEndian(2);
        if (info.format > 2)
            throw std::runtime_error("unknown file format");
        if (division & 0x8000)
            throw std::runtime_error("SMPTE time division is not supported");
        if (division == 0)
            throw std::runtime_error("zero ticks per quarter note");
        if (trackCount == 0 || (info.format == 0 && trackCount != 1))
            throw std::runtime_error("track count does not suit the format");
        info.ticksPerQuarter = int(division);

        uint32_t tracksRead = 0;
        while (!file.atEnd()) {
            if (file.left() < 8)
                throw std::runtime_error("trailing bytes after the last chunk");
            const std::string type(reinterpret_cast<const char*>(file.take(4)), 4);
            const uint32_t length = file.bigEndian(4);
            if (length > file.left())
                throw std::runtime_error("chunk length runs past the end of the file");
            const uint8_t* body = file.take(length);
            // Unknown chunk kinds are stepped over by their length.
            if (type != "MTrk")
                continue; // chunks of other kinds are skipped, as the format asks
            Cursor track(body, body + length);
            readTrack(track, int(tracksRead++), info);
        }
        if (tracksRead != trackCount)
            throw std::runtime_error("header announces a different number of tracks");
        result.ok = true;
    } catch (const std::exception& e) {
        // Any exception from the parse becomes the error text; ok stays false, and info keeps
        // whatever was filled in before the failure.
        result.error = e.what();
    }
    return result;
}

} // namespace quillora::smf

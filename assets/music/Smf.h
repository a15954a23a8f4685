#pragma once
// Standard MIDI files: a writer for the generator and a strict reader for checking what it wrote.
// No Qt here, so the generator builds and runs before anything else of the program.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quillora::smf {

// One track chunk in the making. Events may be added in any order; encode() sorts them,
// pairs every note-on with its note-off and closes the chunk with End of Track.
class Track
{
public:
    explicit Track(std::string name);

    void addTempo(uint32_t tick, double quarterNotesPerMinute);
    void addTimeSignature(uint32_t tick, int numerator, int denominator);
    void addKeySignature(uint32_t tick, int sharps, bool minor); // sharps < 0 counts flats
    void addText(uint32_t tick, const std::string& text);
    void addProgram(uint32_t tick, int channel, int program);
    void addControl(uint32_t tick, int channel, int controller, int value);
    void addNote(uint32_t start, uint32_t length, int channel, int key, int velocity);

    // End of Track goes at this tick unless a later event needs more room.
    void setEndTick(uint32_t tick) { m_endTick = tick; }
    uint32_t lastTick() const;

    std::vector<uint8_t> encode() const; // the whole MTrk chunk

private:
    struct Event
    {
        uint32_t tick;
        int rank; // order of events on the same tick: metas, controls, note-offs, note-ons
        std::vector<uint8_t> bytes;
    };
    struct Note
    {
        uint32_t start;
        uint32_t end;
        int channel;
        int key;
        int velocity;
    };
    void addMeta(uint32_t tick, uint8_t type, const std::vector<uint8_t>& payload, int rank = 1);

    std::vector<Event> m_events;
    std::vector<Note> m_notes;
    uint32_t m_endTick = 0;
};

// Format 1 when there is more than one track, format 0 otherwise.
std::vector<uint8_t> writeFile(int ticksPerQuarter, const std::vector<Track>& tracks);

struct NoteSpan
{
    int track;
    int channel;
    int key;
    int velocity;
    uint32_t start;
    uint32_t end;
};

struct FileInfo
{
    int format = 0;
    int ticksPerQuarter = 0;
    std::vector<std::string> trackNames; // one per track, empty when a track has no name
    std::vector<NoteSpan> notes;         // in order of their note-on
    std::map<uint32_t, uint32_t> tempos; // tick -> microseconds per quarter note
    std::map<int, int> programs;         // channel -> first program change
    bool hasKeySignature = false;
    int keySharps = 0;
    bool keyMinor = false;
    uint32_t endTick = 0; // the latest End of Track

    double secondsAt(uint32_t tick) const;
    double lengthSeconds() const { return secondsAt(endTick); }
    uint32_t lastNoteOff() const;
};

struct ReadResult
{
    bool ok = false;
    std::string error;
    FileInfo info;
};

// Refuses anything a careful player could stumble on: wrong chunk lengths, running status with
// nothing to run on, data bytes with the top bit set, notes left sounding or released twice,
// events after End of Track or a track without one.
ReadResult read(const std::vector<uint8_t>& bytes);

} // namespace quillora::smf

#pragma once
// A kind of sound that may only sound so many times at once ("impact", "loop"...). One record per tag
// name, shared by every sound effect that lists it; the count is of active (playing or paused) sounds.
namespace Corvane {

class SoundEffectTag {
public:
    static constexpr int UNLIMITED = -1;

    // A limit of 0 or less means no limit.
    explicit SoundEffectTag(int limit = UNLIMITED) : m_limit(limit > 0 ? limit : UNLIMITED) {}

    int limit() const { return m_limit; }
    int count() const { return m_count; }
    // Whether one more sound of this kind may start now.
    bool Admits() const { return m_limit < 0 || m_count < m_limit; }

    void Add() {
        if (m_limit == UNLIMITED || m_limit >= m_count) ++m_count;
    }
    void Remove() {
        if (m_count > 0) --m_count;
    }
    void Reset() { m_count = 0; }

private:
    int m_limit;
    int m_count = 0;
};

}  // namespace Corvane

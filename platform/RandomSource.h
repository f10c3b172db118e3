#pragma once
#include <QVector>
#include <cstdint>
#include <optional>
#include <random>

// The program's one source of random numbers. It is seeded from the clock,
// unless a test fixed the seed, and can log its draws so that a test sees
// their order.
class RandomSource {
public:
    struct Draw {
        int low, high, value;
    };

    // Seeds from the clock, or with the fixed seed when one is set.
    void seed();
    void seed(std::uint32_t value);
    // Both bounds inclusive; low > high gives low.
    int randomInt(int low, int high);

    void setFixedSeed(std::optional<std::uint32_t> seed) { m_fixedSeed = seed; }
    void setLogging(bool on);
    const QVector<Draw>& draws() const { return m_draws; }

private:
    std::mt19937 m_engine;
    std::optional<std::uint32_t> m_fixedSeed;
    bool m_logging = false;
    QVector<Draw> m_draws;
};

RandomSource& randomSource();

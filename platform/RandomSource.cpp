#include "platform/RandomSource.h"
#include "platform/System.h"
#include <QDateTime>

void RandomSource::seed()
{
    if (m_fixedSeed) {
        seed(*m_fixedSeed);
        return;
    }
    // Wall clock and uptime together, so two runs in one second still differ.
    const auto ms = std::uint64_t(QDateTime::currentMSecsSinceEpoch()) ^ (std::uint64_t(uptimeMs()) << 20);
    seed(std::uint32_t(ms ^ (ms >> 32)));
}

void RandomSource::seed(std::uint32_t value)
{
    m_engine.seed(value);
    m_draws.clear();
}

int RandomSource::randomInt(int low, int high)
{
    int v = low;
    if (high > low) {
        // Rejection keeps every value equally likely; no library distribution,
        // whose sequence differs between standard libraries.
        const std::uint64_t span = std::uint64_t(std::int64_t(high) - low) + 1;
        const std::uint64_t range = std::uint64_t(m_engine.max()) + 1;
        const std::uint64_t limit = range - range % span;
        std::uint64_t r;
        do
            r = m_engine();
        while (r >= limit);
        v = int(std::int64_t(low) + std::int64_t(r % span));
    }
    if (m_logging)
        m_draws.append({low, high, v});
    return v;
}

void RandomSource::setLogging(bool on)
{
    m_logging = on;
    m_draws.clear();
}

RandomSource& randomSource()
{
    static RandomSource source;
    return source;
}

#pragma once

#include <QtGlobal>

#include <algorithm>
#include <thread>
#include <vector>

// Runs `work(from, to)` over the items [0, count) in contiguous parts on helper threads,
// the calling thread taking the first part: a part has `perThread` items at least, and
// there are at most `most` parts and no more than the machine has cores.
template <typename Work>
void inParts(qsizetype count, qsizetype perThread, qsizetype most, Work &&work)
{
    const auto cores = qsizetype(std::max(1u, std::thread::hardware_concurrency()));
    const qsizetype parts = qBound<qsizetype>(1, count / perThread, std::min(most, cores));
    const auto part = [&](qsizetype p) { work(count * p / parts, count * (p + 1) / parts); };
    std::vector<std::thread> helpers;
    for (qsizetype p = 1; p < parts; ++p)
        helpers.emplace_back(part, p);
    part(0);
    for (std::thread &helper : helpers)
        helper.join();
}

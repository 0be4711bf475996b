#include "tools/attachpoints/attach_point_writer.h"

#include <bit>
#include <cstdlib>
#include <sstream>

#include "tools/byte_writer/byte_writer.h"

namespace wobblecrest::tools {

namespace {

void AppendFloat(std::string& out, float value) {
    AppendBigEndian(out, std::bit_cast<uint32_t>(value));
}

bool ParseInt(const std::string& text, int32_t& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

bool ParseFloat(const std::string& text, float& value) {
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return !text.empty() && *end == '\0';
}

bool ParseSample(const std::string& text, AttachPointSample& sample) {
    std::vector<std::string> fields;
    std::stringstream stream(text);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    if (fields.size() != 2 && fields.size() != 5) return false;
    if (!ParseInt(fields[0], sample.x) || !ParseInt(fields[1], sample.y)) return false;
    if (fields.size() == 5) {
        return ParseFloat(fields[2], sample.scaleX) && ParseFloat(fields[3], sample.scaleY) &&
               ParseFloat(fields[4], sample.rotation);
    }
    return true;
}

}  // namespace

std::string BuildAttachPointBlob(const std::vector<AttachTrack>& tracks, std::string& error) {
    std::string body;
    AppendBigEndian(body, static_cast<uint32_t>(tracks.size()));
    uint32_t first = 0;
    for (const AttachTrack& track : tracks) {
        if (track.name.size() > kAttachNameSize) {
            error = "track name longer than 64 bytes: " + track.name;
            return {};
        }
        std::string name = track.name;
        name.resize(kAttachNameSize, '\0');
        body += name;
        AppendBigEndian(body, first);
        AppendBigEndian(body, static_cast<uint32_t>(track.samples.size()));
        first += static_cast<uint32_t>(track.samples.size());
    }
    AppendBigEndian(body, first);
    for (const AttachTrack& track : tracks) {
        for (const AttachPointSample& sample : track.samples) {
            AppendBigEndian(body, static_cast<uint32_t>(sample.x));
            AppendBigEndian(body, static_cast<uint32_t>(sample.y));
            AppendFloat(body, sample.scaleX);
            AppendFloat(body, sample.scaleY);
            AppendFloat(body, sample.rotation);
        }
    }
    body.resize(
        (body.size() + kAttachBlobAlignment - 1) / kAttachBlobAlignment * kAttachBlobAlignment,
        '\0');

    std::string out;
    AppendBigEndian(out, kAttachBlobMagic);
    AppendBigEndian(out, kAttachBlobTypeWordA);
    AppendBigEndian(out, kAttachBlobTypeWordB);
    AppendBigEndian(out, static_cast<uint32_t>(body.size()));
    out.resize(kAttachBlobHeaderSize, '\0');
    return out + body;
}

bool ParseAttachTrack(const std::string& text, AttachTrack& track, std::string& error) {
    const size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        error = "expected NAME=x,y;... in: " + text;
        return false;
    }
    track.name = text.substr(0, equals);
    track.samples.clear();
    std::stringstream stream(text.substr(equals + 1));
    for (std::string item; std::getline(stream, item, ';');) {
        AttachPointSample sample;
        if (!ParseSample(item, sample)) {
            error = "bad sample '" + item + "' in track " + track.name;
            return false;
        }
        track.samples.push_back(sample);
    }
    return true;
}

}  // namespace wobblecrest::tools
